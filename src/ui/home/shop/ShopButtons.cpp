#include "ui/home/shop/ShopButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/Amounts.h"
#include "ui/common/ExclamationTween.h"

namespace App::Layer::Game::UI {
namespace {

constexpr const char* kCoinAmountPath = "GetCoinButtonInner/Price/Count";
constexpr const char* kUnlockPricePath = "RandomUnlockButtonInner/Price/Count";
constexpr const char* kUnlockBadgePath = "RandomUnlockButtonInner/Badge";
constexpr const char* kUnlockBadgeContentPath = "RandomUnlockButtonInner/Badge/Content";

}  // namespace

void GetCoinBtn::Init() {
  _looks.Init(this);
  _objBtn.Require(this).OnClick.Add([this] { OnClick(); });
}

void GetCoinBtn::SetPrice(int price) { _looks.SetText(kCoinAmountPath, GroupThousands(price)); }

void GetCoinBtn::SetInteractable(bool interactable) { _objBtn.Require(this).interactable = interactable; }

void RandomUnlockBtn::Init() {
  _looks.Init(this);
  _looks.ForEach<RectTransform>(kUnlockBadgeContentPath,
                                [this](RectTransform& content) { ExclamationTween::Tween(content, GetNode()); });
  _objBtn.Require(this).OnClick.Add([this] {
    SoundIF::PlaySE("15_tap");
    OnClick();
  });
}

void RandomUnlockBtn::SetPrice(int price, bool canBuy) {
  _looks.ForEach<Text>(kUnlockPricePath, [&](Text& label) { ShowPrice(label, price, canBuy); });
}

void RandomUnlockBtn::SetEnable(bool enable) {
  _objBtn.Require(this).interactable = enable;
  _looks.SetActive(kUnlockBadgePath, enable);
}

}  // namespace App::Layer::Game::UI
