/*
 * Plays the entrance of the reveal screen and leads the close button and the back key to one close
 * request. Init connects both inputs. PlayFadeIn locks the button, and the last step of its
 * sequence unlocks it.
 */
#include "ui/home/shop/GetAvatarUI.h"

#include "engine/tween/Tweens.h"
#include "foundation/motion/TweenTemplate.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/system/GlobalSystemService.h"
#include "ui/common/Clicks.h"

namespace App::Layer::Game::UI {
namespace {

// Above the shop, which shares its layer.
constexpr int kBackKeySubOrder = 2;
constexpr float kPictureStartScale = 1.2f;
constexpr float kPictureSettleSec = 0.7f;
constexpr float kBeatSec = 0.1f;

}  // namespace

void GetAvatarUI::Init() {
  _objCloseButton.Require(this).OnClick.Add([this] { OnClickClose(); });
  _backButtonTask = {GlobalSystemService::SkinSelect, kBackKeySubOrder, [this] { return OnClickBack(); }};
  GlobalSystemService::AddBackButtonTask(_backButtonTask);
}

void GetAvatarUI::PlayFadeIn() {
  Node& picture = _objCharTexTransform.Require(this).SetLocalScale(kPictureStartScale);
  Button& close = _objCloseButton.Require(this);
  close.GetNode().SetLocalScale(0);
  // The back key is checked against this same button, so this holds back both ways out.
  close.interactable = false;

  // An earlier fade-in left running would scale the same nodes and could unlock the button too
  // soon.
  _fadeIn.Kill();
  _fadeIn = Sequence::Create().SetLink(*this).AppendInterval(kBeatSec).Append(
      Tweens::Scale(picture, 1, kPictureSettleSec).SetEase(EaseType::OutQuart));
  // The ribbon group plays only when all three parts exist. Otherwise the button starts to pop in
  // after 0.1+0.7+0.1 = 0.9 s.
  if (_objRibbon.Get(this) && _objSkinText.Get(this) && _objWeaponText.Get(this)) {
    _fadeIn.Append(TweenTemplate::PopIn(_objRibbon.Get(this), true))
        .Join(TweenTemplate::PopIn(_objSkinText.Get(this), true))
        .Join(TweenTemplate::PopIn(_objWeaponText.Get(this), true));
  }
  _fadeIn.AppendInterval(kBeatSec).Append(TweenTemplate::PopIn(close.GetNode(), true)).AppendCallback([this] {
    _objCloseButton.Require(*this).interactable = true;
  });
}

void GetAvatarUI::SelectGetText(eGetTextType type) {
  const bool isWeapon = type == eGetTextType::GetTheWeapon;
  if (Node* text = _objSkinText.Get(this)) text->SetActive(!isWeapon);
  if (Node* text = _objWeaponText.Get(this)) text->SetActive(isWeapon);
}

void GetAvatarUI::OnClickClose() {
  SoundIF::PlaySE("20_cancel");
  OnRequestClose();
}

bool GetAvatarUI::OnClickBack() {
  // OnClickClose adds its own sound, so the back key plays two.
  return CloseOnBackKey(GetNode(), _objCloseButton.Require(this), [this] {
    SoundIF::PlaySE("15_tap");
    OnClickClose();
  });
}

}  // namespace App::Layer::Game::UI
