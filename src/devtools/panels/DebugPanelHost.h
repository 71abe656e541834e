/*
 * Holds the panels' paths and the forced-result request, and applies that request to the scene
 * layer in each frame. OnStart must have run before the first OnUpdate, because it sets the layer
 * that OnUpdate dereferences.
 */
#pragma once

#include "devtools/panels/ForcedResult.h"

namespace App::DevTools {

// Declarations are enough for the references and lookups here; the source file includes the full
// types.
class Debug_AddCoinUI;
class Debug_AvatarSelectUI;
class Debug_ControlModeSelectUI;
class Debug_ResultCauseUI;
class Debug_UserData;

// Connects the developer panels to the scene layer on its parent, once that runs.
class DebugPanelHost : public Component {
 public:
  static constexpr int kCoinsPerPress = 1000;

 private:
  void OnStart() override;
  void OnUpdate() override { _forcedResult.Update(*_layer); }
  void BindSkinPicker(Debug_AvatarSelectUI& picker);
  void BindResults(Debug_ResultCauseUI& results);
  void BindCoins(Debug_AddCoinUI& coins);
  void BindControlModes(Debug_ControlModeSelectUI& modes);
  void BindSaveEditor(Debug_UserData& editor);
  bool IsBetweenFights() const;

  // These paths start at the layer's node, not at this object.
  ObjectItem<Debug_AvatarSelectUI> debugAvaterSelectUI{"Debug/DebugAvatarSelectUI"};
  ObjectItem<Debug_ResultCauseUI> debugResultCauseUI{"Debug/DebugCauseResultUI"};
  ObjectItem<Debug_AddCoinUI> debugAddCoinUI{"Debug/DebugAddCoinUI"};
  ObjectItem<Debug_ControlModeSelectUI> debugControlModeUI{"Debug/DebugControlModeUI"};
  ObjectItem<Debug_UserData> debugUserDataUI{"Debug/DebugUserDataUI"};
  Ref<Layer::Game::SceneLayer> _layer;
  // Lives here and not in the result panel, so a request goes on across frames after its button
  // press.
  ForcedResult _forcedResult;
};

}  // namespace App::DevTools
