#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "foundation/vibration/VibrateWrap.h"
#include "ui/battle/controls/BuyFriendButtonCtr.h"
#include "ui/battle/controls/DrawLine.h"
#include "ui/battle/controls/EnemyDirection.h"
#include "ui/battle/controls/JoyStick.h"
#include "ui/common/ButtonBadge.h"

namespace App::Layer::Game::UI {

namespace Home {
class SoundButtons;
}
namespace Game {
class GameWeaponIcon;
}

// Everything that the player touches during a battle. It decides nothing: a battle shows and hides its pieces and
// hears every press. The line and the stick work only while it is in a running updater.
class FrontUIV6 : public ManagedMonoUpdaterWithUpdater {
 public:
  // Once, before anything else.
  void Init();
  void CloseAll();
  void ManagedUpdate() override;

  // --- Drawing ---

  // Also drops a stroke that is being drawn or is fading.
  void DrawLine(bool b, bool withHistory);
  // Only shows: the hint hides itself at the next touch in the area.
  void DrawLineTutorial(bool b, int count, std::optional<DrawArea::eTutorialDrawTextId> overrideTextId = {});
  void ClearDrawLineHistory() { Line().ClearCreatedHistoryMarkers(); }
  // Ignored while a stroke is being drawn or is fading.
  void ChangeDrawMarkerNum(int num) { Line().ChangeMarkerNum(num); }
  Event<int>& DrawLine_JudgeAct() { return Line().JudgeAct; }
  Event<const std::vector<Vec3>&>& DrawLine_OnCreatedPosList() { return Line().OnCreatedPosList; }
  const Callback<bool()>& IsEnableDrawLineInputUpdate() const { return Line().IsEnableInputUpdate; }
  void SetIsEnableDrawLineInputUpdate(Callback<bool()> gate) { Line().IsEnableInputUpdate = std::move(gate); }
  bool IsDrawLineTaping() const;

  // --- Steering ---

  void SetVisibleToJoyStickBtn(bool visible);
  void SetVisibleToDrawBtn(bool visible);
  void SetVisibleCtrUIBtnTutorial(bool visible) { _objCtrChangeTutorial.Require(this).SetActive(visible); }
  void JoyPad(bool b) { GetJoyPad().GetNode().SetActive(b); }
  void JoyPadTutorial(bool b) { GetJoyPad().SetActiveTutorial(b); }
  Game::JoyStick& GetJoyPad() const { return _objJoyPad.Require(this); }

  // --- Allies ---

  void BuyFriend(bool b) { _buyFriendButtonCtr.SetActive(b); }
  void SetFriendFull(bool isFull) { _buyFriendButtonCtr.SetIsFullFriendNpc(isFull); }
  void OnChangeCoinOrPrice();

  // --- Controls that a scene may leave out ---

  void SetVisibleOptionButton(bool visible);
  void SetVisibleSoundChangeButtons(bool visible);
  void SetVisibleSkinButton(bool visible);
  void UpdateSkinBtn(bool canBuyAnyRandom) { _skinBadge.SetShown(canBuyAnyRandom); }
  void WeaponIcon(bool b, const std::string& weaponName);
  bool GetWeaponIconButtonActiveSelf() const;
  void SetVisiblePauseBg(bool isVisible, float duration);

  // --- Popups; their owner hides them when asked to ---

  void SetVisibleBoosterTutorial(bool visible, Action onRequestClose = {});
  void SetVisibleGimmickTutorial(bool visible, Action onRequestClose = {});

  // --- Arrows towards opponents off the screen ---

  void SetEnemyDirectionCount(int num) { _enemyDirection.UpdateEnemyCount(num); }
  void SetEnemyWorldPosition(std::span<const std::optional<Vec3>> positions) {
    _enemyDirection.SetEnemyWorldPositions(positions);
  }
  void HideAllDirections() { _enemyDirection.HideAllDirections(); }

  // --- The rush button and the critical flashes, which are switched off and never show ---

  void EnableAttack(bool) { rushWrapObj.Require(this).SetActive(false); }
  void SetAttackCoolTimeProgress(float normalize);
  void StartFlash() { ClearFlash(); }

  Event<> OnRush;
  Event<> OnRequestToJoyStick;
  Event<> OnRequestToDraw;
  Event<> OnRequestSkin;
  Event<> OnRequestWeaponSkin;
  Event<> OnRequestOption;
  Event<> OnRequestSoundEnable;
  Event<> OnRequestSoundDisable;
  Event<> OnAddedNewDrawMarker;
  Action OnRequestBuyFriend;

 private:
  static constexpr float kDrawVibrateGapSec = 0.05f;

  void OnDisable() override;

  UI::DrawLine& Line() const { return drawLine.Require(this); }
  void InitButtons();
  void ClearFlash();

  ObjectItem<UI::DrawLine> drawLine{"Canvas/Size/DrawLine"};
  ObjectItem<Game::JoyStick> _objJoyPad{"Canvas/Size/JoyStick"};
  ObjectItem<Button> _objButtonToJoyStick{"Canvas/Size/ChangeInputMode/BtnWrap/ToJoyStickButton"};
  ObjectItem<Button> _objButtonToDraw{"Canvas/Size/ChangeInputMode/BtnWrap/ToDrawButton"};
  ObjectItem<Node> _objCtrChangeTutorial{"Canvas/Size/ChangeInputMode/Tutorial"};
  ObjectItem<Button> _objButtonBuyFriend{"Canvas/Size/BuyFriend/BuyFriend"};
  ObjectItem<Button> _objOptionButton{"Canvas/Size/OptionButton"};
  ObjectItem<Home::SoundButtons> _objSoundButtons{"Canvas/Size/SoundButtons"};
  ObjectItem<Button> _objButtonSkin{"Canvas/Size/SkinButton"};
  ObjectItem<Button> _objGameWeaponIconButton{"Canvas/Size/WeaponIconButton"};
  ObjectItem<Game::GameWeaponIcon> _objGameWeaponIcon{"Canvas/Size/WeaponIconButton/Button/GameWeaponIcon"};
  ObjectItem<Node> _objBoosterTutorial{"Canvas/BoosterTutorial"};
  ObjectItem<Button> _objBoosterTutorialClose{"Canvas/BoosterTutorial/Size/Close"};
  ObjectItem<Node> _objGimmickTutorial{"Canvas/GimmickTutorial"};
  ObjectItem<Button> _objGimmickTutorialClose{"Canvas/GimmickTutorial/Size/Close"};
  ObjectItem<CanvasGroup> _objPauseBg{"Canvas/PauseBg"};
  ObjectItem<Node> enemyDirectionObj{"Canvas/EnemyDirection"};
  ObjectItem<Node> rushWrapObj{"Canvas/Size/Attack"};
  ObjectItem<Button> rushBtn{"Canvas/Size/Attack/ButtonAttack"};
  ObjectItem<Node> rushLock{"Canvas/Size/Attack/CoolDown_ButtonAttack"};
  ObjectItem<Image> rushCoolTimeProgress{"Canvas/Size/Attack/CoolDown_ButtonAttack/Area/Progress"};
  ObjectItem<Node> criticalFlashes[3]{
      {"Canvas/UI_critical_flash"}, {"Canvas/UI_critical_flash_high"}, {"Canvas/UI_critical_flash_low"}};

  BuyFriendButtonCtr _buyFriendButtonCtr;
  Game::EnemyDirection _enemyDirection;
  ButtonBadge _skinBadge;
  VibrateContinuously _drawVibration{VibrateWrap::eVibrateType::WeakShort, kDrawVibrateGapSec};
  Tween pauseTweener;
};

}  // namespace App::Layer::Game::UI
