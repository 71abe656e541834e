/*
 * Connects the battle's touch controls to the events that the battle listens to, and shows or
 * hides those controls on request. Init registers the line and the stick with the updater, brings
 * the controls to their hidden start state and lets InitButtons turn presses into events. After
 * that, ManagedUpdate runs the base update and then refreshes the ally button. Controls fetched
 * with Get may be absent and are skipped, while those fetched with Require are expected to exist.
 * CloseAll puts the controls away between phases, and OnDisable cuts the pause fade short.
 */
#include "ui/battle/FrontUIV6.h"

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/battle/controls/GameWeaponIcon.h"
#include "ui/common/Clicks.h"
#include "ui/home/SoundButtons.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kPauseFadeOutSec = 0.3f;

void ShowIfPresent(Component* control, bool visible) {
  if (control) control->GetNode().SetActive(visible);
}

// The event is captured by reference and so must outlive the button's listener; the members passed
// by InitButtons do. Handlers added to the event later are heard as well. An absent button is
// skipped.
void Forward(Button* button, const Event<>& request) {
  if (button) button->OnClick.Add([&request] { request(); });
}

void ShowPopup(Node& popup, Button& close, bool visible, Action onRequestClose) {
  popup.SetActive(visible);
  // Hiding passes an empty action in place of the owner's callback, so the callback is not kept
  // for a popup that is gone.
  SetOnlyListener(close, visible ? std::move(onRequestClose) : Action{});
}

}  // namespace

void FrontUIV6::Init() {
  _updater.Add(Line());
  Line().ChangeMarkerNum(UI::DrawLine::kDefaultInk);
  Line().OnAddedNewMarker = [this] {
    OnAddedNewDrawMarker();
    _drawVibration.Vibrate();
  };
  _updater.Add(GetJoyPad());

  Line().GetNode().SetActive(false);
  EnableAttack(false);
  ClearFlash();
  InitButtons();
  _enemyDirection.Init(enemyDirectionObj.Require(this));
}

void FrontUIV6::InitButtons() {
  Button& buyFriend = _objButtonBuyFriend.Require(this);
  // OnRequestBuyFriend is a plain Action read at the moment of the press, so its owner may assign
  // it after Init.
  buyFriend.OnClick.Add([this] { OnRequestBuyFriend(); });
  _buyFriendButtonCtr.Init(buyFriend);
  _buyFriendButtonCtr.SetMode(BuyFriendButtonCtr::eMode::Ad);

  Forward(&_objButtonToDraw.Require(this), OnRequestToDraw);
  Forward(&_objButtonToJoyStick.Require(this), OnRequestToJoyStick);
  Forward(_objOptionButton.Get(this), OnRequestOption);
  Forward(_objGameWeaponIconButton.Get(this), OnRequestWeaponSkin);
  Forward(_objButtonSkin.Get(this), OnRequestSkin);
  if (Button* skin = _objButtonSkin.Get(this)) _skinBadge.Init(skin->GetNode());
  if (Home::SoundButtons* sound = _objSoundButtons.Get(this)) {
    // Splits the single on/off request into two separate events.
    sound->RequestChangeSoundEnable = [this](bool enable) {
      enable ? OnRequestSoundEnable() : OnRequestSoundDisable();
    };
  }
  SetVisibleOptionButton(false);
  SetVisibleSoundChangeButtons(false);
  SetVisibleSkinButton(false);
}

// The default arguments also drop the popups' close callbacks. The pause background is the
// exception to closing at once: it fades for 0.3 seconds and stays active until then.
void FrontUIV6::CloseAll() {
  DrawLine(false, false);
  SetVisibleToJoyStickBtn(false);
  SetVisibleToDrawBtn(false);
  JoyPad(false);
  JoyPadTutorial(false);
  SetVisibleCtrUIBtnTutorial(false);
  BuyFriend(false);
  EnableAttack(false);
  HideAllDirections();
  SetVisibleBoosterTutorial(false);
  SetVisibleGimmickTutorial(false);
  SetVisibleOptionButton(false);
  SetVisibleSoundChangeButtons(false);
  SetVisibleSkinButton(false);
  SetVisiblePauseBg(false, kPauseFadeOutSec);
  WeaponIcon(false, "");
  ClearFlash();
}

void FrontUIV6::ManagedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedUpdate();
  _buyFriendButtonCtr.Update();
}

void FrontUIV6::OnDisable() {
  ClearFlash();
  // The fade is stopped without asking it to complete, so the end state is set by hand below.
  // Clearing `interactable` matters: if it stayed true, the next SetVisiblePauseBg(true) would
  // return early and show nothing.
  pauseTweener.Kill();
  if (CanvasGroup* background = _objPauseBg.Get(this)) {
    background->interactable = false;
    background->GetNode().SetActive(false);
  }
}

void FrontUIV6::DrawLine(bool b, bool withHistory) {
  Line().GetNode().SetActive(b);
  Line().ResetMarker();
  // Hiding the line turns the history off too, whatever `withHistory` says.
  Line().SetActiveHistory(b && withHistory);
}

void FrontUIV6::DrawLineTutorial(bool b, int count, std::optional<DrawArea::eTutorialDrawTextId> overrideTextId) {
  if (b) Line().Area().Tutorial(true, count, overrideTextId);
}

bool FrontUIV6::IsDrawLineTaping() const {
  // Get instead of Require, so a scene without the line simply answers false.
  const UI::DrawLine* line = drawLine.Get(this);
  return line && line->IsTapingMe();
}

void FrontUIV6::SetVisibleToJoyStickBtn(bool visible) {
  _objButtonToJoyStick.Require(this).GetNode().SetActive(visible);
}

void FrontUIV6::SetVisibleToDrawBtn(bool visible) { _objButtonToDraw.Require(this).GetNode().SetActive(visible); }

void FrontUIV6::OnChangeCoinOrPrice() {
  // The ally button keeps copies of both numbers, so this must be called after either one changes.
  _buyFriendButtonCtr.SetPrice(GlobalModel::Settings().friendNpcPrice, GlobalModel::User().Coin);
}

void FrontUIV6::SetVisibleOptionButton(bool visible) { ShowIfPresent(_objOptionButton.Get(this), visible); }

void FrontUIV6::SetVisibleSoundChangeButtons(bool visible) { ShowIfPresent(_objSoundButtons.Get(this), visible); }

void FrontUIV6::SetVisibleSkinButton(bool visible) { ShowIfPresent(_objButtonSkin.Get(this), visible); }

void FrontUIV6::WeaponIcon(bool b, const std::string& weaponName) {
  Button* button = _objGameWeaponIconButton.Get(this);
  Game::GameWeaponIcon* icon = _objGameWeaponIcon.Get(this);
  // Button and icon are needed together; if one is absent, neither is touched. When hiding, the
  // name is not used, which is why CloseAll can pass an empty one.
  if (!button || !icon) return;
  button->GetNode().SetActive(b);
  if (b) icon->SetIcon(weaponName);
}

bool FrontUIV6::GetWeaponIconButtonActiveSelf() const {
  const Button* button = _objGameWeaponIconButton.Get(this);
  return button && button->GetNode().IsActiveSelf();
}

// The group's interactable flag records where the background is heading, so this may be called in every step.
void FrontUIV6::SetVisiblePauseBg(bool isVisible, float duration) {
  CanvasGroup* background = _objPauseBg.Get(this);
  if (!background || background->interactable == isVisible) return;
  // The old fade has to end before the node is activated, because the completion of a fade-out
  // deactivates the node and would hide a background that is just being shown.
  pauseTweener.Kill(true);
  background->interactable = isVisible;
  if (isVisible) {
    // Cleared before activation so the background does not flash up at its old opacity.
    background->alpha = 0;
    background->GetNode().SetActive(true);
    pauseTweener = Tweens::Fade(*background, 1, duration);
  } else {
    // Starts from the current opacity, and the node stays active until the fade is complete.
    pauseTweener =
        Tweens::Fade(*background, 0, duration).OnComplete([background] { background->GetNode().SetActive(false); });
  }
}

void FrontUIV6::SetVisibleBoosterTutorial(bool visible, Action onRequestClose) {
  ShowPopup(_objBoosterTutorial.Require(this), _objBoosterTutorialClose.Require(this), visible,
            std::move(onRequestClose));
}

void FrontUIV6::SetVisibleGimmickTutorial(bool visible, Action onRequestClose) {
  ShowPopup(_objGimmickTutorial.Require(this), _objGimmickTutorialClose.Require(this), visible,
            std::move(onRequestClose));
}

void FrontUIV6::SetAttackCoolTimeProgress(float normalize) {
  const float progress = Clamp01(normalize);
  // Both ends count as ready. 0.4 fills 40 percent and locks the button, while 1.7 is clamped to 1
  // and unlocks it.
  const bool cooling = progress > 0 && progress < 1;
  rushCoolTimeProgress.Require(this).fillAmount = progress;
  rushBtn.Require(this).interactable = !cooling;
  rushLock.Require(this).SetActive(cooling);
}

void FrontUIV6::ClearFlash() {
  for (const ObjectItem<Node>& flash : criticalFlashes) {
    if (Node* image = flash.Get(this)) image->SetActive(false);
  }
}

}  // namespace App::Layer::Game::UI
