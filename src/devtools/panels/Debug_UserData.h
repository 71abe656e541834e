#pragma once

#include "foundation/Prelude.h"
#include "foundation/scene/ObjectItem.h"

namespace App::DevTools {

// Edits the player's record. Every edit changes it in memory at once; only Submit writes it to the disk.
class Debug_UserData : public Component {
 public:
  static constexpr const char* ContentPath = "PopArea/ContentArea/Scroll View/Viewport/Content";

  void Init();
  void OpenPop();
  void OnSubmit();
  void SetActiveArea(bool active) { _area.Require(this).SetActive(active); }
  void SetActivePop(bool active) { _popArea.Require(this).SetActive(active); }

  // Asked in every frame: the open button shows only while it answers true.
  Callback<bool()> PermitOpenCallback;
  Action OnSubmitCallback;

 private:
  void OnUpdate() override { SetActiveArea(PermitOpenCallback()); }

  ObjectItem<Node> _area{"Area"};
  ObjectItem<Node> _popArea{"PopArea"};
  ObjectItem<Node> _content{ContentPath};
};

}  // namespace App::DevTools
