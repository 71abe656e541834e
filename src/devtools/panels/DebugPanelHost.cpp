/*
 * Joins the developer panels to the running scene layer by filling in their callbacks. OnStart
 * does all the binding once; after that, control returns here through button presses and through
 * the questions that the panels ask. Some callbacks go straight to the layer or its battle, and
 * the coin button changes the player's record. The win and lose buttons merely store a request,
 * which is then worked off frame by frame.
 */
#include "devtools/panels/DebugPanelHost.h"

#include "app/App.h"
#include "data/GlobalModel.h"
#include "devtools/panels/ButtonPanels.h"
#include "devtools/panels/Debug_UserData.h"
#include "devtools/panels/SkinPickers.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/util/Saturating.h"
#include "layer/world/BattleWorld.h"

namespace App::DevTools {

using namespace Layer::Game;

void DebugPanelHost::OnStart() {
  // Must come first, since the panels are looked up below the layer's node and the Bind methods
  // read `_layer`.
  _layer = GetNode().GetInParents<App>()->CurrentLayer();
  const Node& layer = _layer->GetNode();
  BindSkinPicker(debugAvaterSelectUI.Require(layer));
  BindResults(debugResultCauseUI.Require(layer));
  BindCoins(debugAddCoinUI.Require(layer));
  BindControlModes(debugControlModeUI.Require(layer));
  // Without a permit it stays hidden: a total level typed into an arena save would be taken for the other mode's.
  if (GARemoteParamModel::PlatformToPlatformMode()) BindSaveEditor(debugUserDataUI.Require(layer));
}

void DebugPanelHost::BindSkinPicker(Debug_AvatarSelectUI& picker) {
  // The callbacks hold this plain pointer and not the host, so the layer must outlive their use.
  SceneLayer* layer = _layer;
  const auto wornWeapon = [layer] {
    const Actor::ActorParam& player = layer->PcParam();
    // The order start, src, end is that of the picker's three columns, which read the names by
    // index.
    return WeaponNames{player.weapon_avater_name_start, player.weapon_avater_name_src, player.weapon_avater_name_end};
  };
  picker.Init(layer->World(), {.permitOpen = std::bind_front(&SceneLayer::Debug_AvatarChange_PermitOpenCheck, layer),
                               .onClosed = std::bind_front(&SceneLayer::Debug_AvatarChange_Closed, layer),
                               .getCurrentAvatarName = [layer] { return layer->PcParam().avatar_name; },
                               .getCurrentWeaponAvatarName = wornWeapon,
                               .onSelectChar = std::bind_front(&SceneLayer::OnSelectCharDebug, layer),
                               .onSelectWeapon = std::bind_front(&SceneLayer::OnSelectWeaponDebug, layer)});
}

void DebugPanelHost::BindResults(Debug_ResultCauseUI& results) {
  results.Init();
  // A later press replaces the earlier request, so win can still be turned into lose while the
  // battle runs.
  results.winCallback = [this] { _forcedResult.Request(true); };
  results.loseCallback = [this] { _forcedResult.Request(false); };
}

void DebugPanelHost::BindCoins(Debug_AddCoinUI& coins) {
  coins.Init();
  coins.addCallback = [this] {
    // The sum stops at the limit of the type instead of wrapping round. The record is saved before
    // the home screen is refreshed.
    GlobalModel::User().Coin = SaturatingAdd(GlobalModel::User().Coin, kCoinsPerPress);
    GlobalModel::UserDataModel().Save();
    _layer->RefreshHome();
  };
}

void DebugPanelHost::BindControlModes(Debug_ControlModeSelectUI& modes) {
  using Mode = IBattle::eInputMode;
  modes.Init();
  // The battle is fetched at the press and not at binding, so the override goes to the one the
  // layer has at that moment.
  modes.OnRequestJoyStick = [this] { _layer->Battle().OverrideInputMode(Mode::JoyStickOnly); };
  modes.OnRequestDraw = [this] { _layer->Battle().OverrideInputMode(Mode::DrawOnly); };
  modes.OnRequestDrawAndJoyStick = [this] { _layer->Battle().OverrideInputMode(Mode::JoyStickAndDraw); };
}

void DebugPanelHost::BindSaveEditor(Debug_UserData& editor) {
  editor.Init();
  // Not the layer's avatar-change check: this is asked in every frame, and that one freezes the world.
  editor.PermitOpenCallback = [this] { return IsBetweenFights(); };
  // Called after the editor has saved, so the restart finds the submitted values in the save.
  editor.OnSubmitCallback = [this] { _layer->RestartFromSave(); };
}

// True on the home screen, or in a battle that still waits to start. Once the state moves on to
// PLAY the answer is false, and the editor's open button disappears at its next update.
bool DebugPanelHost::IsBetweenFights() const {
  if (!_layer->World().ManagedIsActive()) return false;
  const SceneLayer::Mode mode = _layer->CurrentMode();
  return mode == SceneLayer::Mode::Home ||
         (mode == SceneLayer::Mode::Battle && _layer->Battle().State() == IBattle::STATE::PLAY_WAIT);
}

}  // namespace App::DevTools
