/*
 * Joins the shop's panel to its turntable and hands the player's taps to the owner through
 * callbacks. Init must come first, because the other methods use the references it stores. The
 * owner answers through Preview, Select and Bought, and the panel and turntable are always shown
 * and hidden together.
 */
#include "ui/home/shop/AvatarSelectManager.h"

#include <utility>

#include "data/GlobalModel.h"
#include "foundation/sound/SoundIF.h"
#include "ui/home/shop/AvatarShowRoom.h"
#include "ui/home/shop/SkinSelectUI.h"

namespace App::Layer::Game::UI::AvatarSelect {
namespace {

constexpr float kSlideInDelaySec = 0.3f;

}  // namespace

void AvatarSelectManager::Init(AvatarShowRoom& avatarShowRoom, SkinSelectUI& skinSelectUI,
                               Ref<ICoinEffectShot> coinEffectShot, int extraCoin, bool useLockIcon) {
  _avatarShowRoom = avatarShowRoom;
  _skinSelectUI = skinSelectUI;
  _coinEffectShot = std::move(coinEffectShot);
  avatarShowRoom.Init();
  _updater.Add(avatarShowRoom);

  SkinSelectPanel& panel = Panel();
  panel.Init(extraCoin, useLockIcon);
  _updater.Add(panel);
  panel.onClickClose = [this] { OnClickClose(); };
  // The owner's callbacks are looked up at the tap, so they may be assigned after Init.
  panel.onClickItem = [this](eSkinKind kind, const std::string& key) {
    SoundIF::PlaySE("15_tap");
    OnSelectSkin(kind, key);
  };
  panel.onClickRandomUnlock = [this](eSkinKind kind) { OnRequestBuyRandom(kind); };
  panel.onChangeMode = [this](eSkinKind kind, const std::string& key) { OnChangeSkinSelectMode(kind, key); };
  panel.onClickGetExtraCoin = [this] { OnRequestGetExtraCoin(); };
  panel.GetCurrentCoin = [] { return GlobalModel::User().Coin; };
  panel.GetCurrentUnlockPrice = ShopStock::RandomUnlockPrice;
  // Comes after the wiring, because the rebuild shows a tab and the turntable is dressed through
  // onChangeMode.
  panel.ReCreate(eSkinSelectMode::Actor);
}

void AvatarSelectManager::Open(eSkinSelectMode selectState) {
  // The rebuild shows a tab, which puts the equipped item of its kind on the turntable.
  Panel().ReCreate(selectState);
  Panel().SelectEquippedPages();
  // By now the tab and its pages are chosen, so the shop appears already filled.
  SetShown(true);
  if (IsEnabledAdditionAnimation) Panel().PlayInAnimation(kSlideInDelaySec);
}

void AvatarSelectManager::Preview(eSkinKind kind, const std::string& key) {
  Panel().Preview(kind, key);
  Dress(kind, key);
}

void AvatarSelectManager::Select(eSkinKind kind, const std::string& key) {
  Panel().Select(kind, key);
  Dress(kind, key);
}

// Leaves the turntable as it is; dressing it is up to Preview or Select.
void AvatarSelectManager::Bought(eSkinKind kind, const std::string& key) { Panel().Bought(kind, key); }

void AvatarSelectManager::FinishAddExtraCoin(bool success) {
  Panel().OnStartAddExtraCoin();
  // The coin effect is given this step to run, so the count can wait for the coins. After a failed
  // video, or without an effect, it runs at once, so the start reported above is still followed by
  // a finish.
  const Action countUp = [panel = Ref(Panel())] { panel->OnFinishAddExtraCoin(); };
  if (success && _coinEffectShot) {
    _coinEffectShot->StartCoinWin(countUp, nullptr);
  } else {
    countUp();
  }
}

SkinSelectPanel& AvatarSelectManager::Panel() const { return _skinSelectUI->Panel(); }

void AvatarSelectManager::SetShown(bool shown) {
  _avatarShowRoom->GetNode().SetActive(shown);
  _skinSelectUI->GetNode().SetActive(shown);
}

// Every kind other than Actor is treated as a weapon.
void AvatarSelectManager::Dress(eSkinKind kind, const std::string& key) {
  if (kind == eSkinKind::Actor) {
    _avatarShowRoom->ReCreateActor(key);
  } else {
    _avatarShowRoom->ReCreateWeapon(key);
  }
}

void AvatarSelectManager::OnClickClose() {
  SoundIF::PlaySE("20_cancel");
  SetShown(false);
  OnCloseSkinWindow();
}

// Besides dressing the turntable, this chooses whether the actor or the weapon is on show. Preview
// and Select only rebuild the item.
void AvatarSelectManager::OnChangeSkinSelectMode(eSkinKind kind, const std::string& key) {
  Dress(kind, key);
  if (kind == eSkinKind::Actor) {
    _avatarShowRoom->ShowActor();
  } else {
    _avatarShowRoom->ShowWeapon();
  }
}

}  // namespace App::Layer::Game::UI::AvatarSelect
