/*
 * Passes the clicks of two shop buttons on and writes their amounts through AnimationButtonAccess.
 * Init comes before the setters, since it connects the looks and the badge to the button.
 */
#include "ui/home/shop/ShopButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/Amounts.h"

namespace App::Layer::Game::UI {
namespace {

constexpr const char* kCoinAmountPath = "GetCoinButtonInner/Price/Count";
constexpr const char* kUnlockPricePath = "RandomUnlockButtonInner/Price/Count";

}  // namespace

void GetCoinBtn::Init() {
  _looks.Init(this);
  // Plays no sound here, unlike the random unlock button.
  _objBtn.Require(this).OnClick.Add([this] { OnClick(); });
}

void GetCoinBtn::SetPrice(int price) { _looks.SetText(kCoinAmountPath, GroupThousands(price)); }

void GetCoinBtn::SetInteractable(bool interactable) { _objBtn.Require(this).interactable = interactable; }

void RandomUnlockBtn::Init() {
  _looks.Init(this);
  _badge.Init(GetNode());
  _objBtn.Require(this).OnClick.Add([this] {
    SoundIF::PlaySE("15_tap");
    OnClick();
  });
}

// Being able to pay affects only how the price is shown; SetEnable decides whether the button can
// be pressed.
void RandomUnlockBtn::SetPrice(int price, bool canBuy) {
  _looks.ForEach<Text>(kUnlockPricePath, [&](Text& label) { ShowPrice(label, price, canBuy); });
}

void RandomUnlockBtn::SetEnable(bool enable) {
  _objBtn.Require(this).interactable = enable;
  _badge.SetShown(enable);
}

}  // namespace App::Layer::Game::UI
