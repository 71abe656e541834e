#pragma once

#include <string>

#include "data/catalogue/AvatarListModel.h"
#include "data/reward/PrizeData.h"
#include "layer/LayerAds.h"
#include "layer/home/ItemReveal.h"
#include "ui/home/shop/AvatarSelectManager.h"
#include "ui/home/shop/ISkinWindowCallback.h"

namespace App::Layer::Game {

using UI::AvatarSelect::AvatarSelectManager;

// Does what the shop asks: equips, sells and gives away skins, and saves after each. Prizes are granted here too.
class SkinSelectWrap {
 public:
  SkinSelectWrap(AvatarSelectManager& shop, const LayerAds& ads, ItemReveal& reveal);

  // `listener` hears of this visit, and must outlive it.
  void Open(UI::AvatarSelect::eSkinSelectMode mode, ISkinWindowCallback& listener);
  // Coins are added. A skin is also equipped and revealed. `onDone` comes when the reveal closes, or else at once.
  void Grant(const Data::PrizeData& prize, ItemReveal::Backdrop backdrop, Action onDone = {});

  Action OnClosed;
  // Also when the coins of an ad arrive after the shop has closed.
  Action OnCoinsChanged;
  // The layer dresses the player.
  Callback<void(const Data::ActorAvatarSetDef&)> OnEquipSkin;
  Callback<void(const Data::WeaponAvatarSetDef&)> OnEquipWeapon;

 private:
  void OnSelect(eSkinKind kind, const std::string& key);
  bool Equip(eSkinKind kind, const std::string& key);
  void Own(eSkinKind kind, const std::string& key);
  void HandOver(eSkinKind kind, const std::string& key);
  void OnRequestBuyRandom(eSkinKind kind);
  void OnRequestGetExtraCoin();

  AvatarSelectManager& _avatarSelectManager;
  const LayerAds& _ads;
  ItemReveal& _reveal;
  ISkinWindowCallback* _innerSkinWindowCallback = nullptr;
};

}  // namespace App::Layer::Game
