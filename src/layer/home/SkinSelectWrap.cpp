/*
 * Turns the shop's requests into saved user data, reward ads and reveals. The constructor hooks
 * the shop's callbacks to the private methods, and Open names the listener for the visit. A skin
 * that is bought, earned by an ad or won as a prize goes through Own, which records it and tries
 * to equip it. Ads answer later, possibly after the shop has closed and the listener has been
 * dropped, so the listener is tested for null at each use.
 */
#include "layer/home/SkinSelectWrap.h"

#include "data/GlobalModel.h"
#include "foundation/random/WeightLottery.h"
#include "foundation/util/Saturating.h"
#include "ui/home/shop/ShopStock.h"

namespace App::Layer::Game {
namespace {

namespace ShopStock = UI::AvatarSelect::ShopStock;
using GlobalModel::AvatarListModel;
using GlobalModel::User;
using GlobalModel::UserDataModel;

// The table pairs each weight with the row's own index, so the drawn number can be used on `rows`
// directly. With three rows of which row 1 is owned, the table holds 0 and 2, and a draw of 2
// means rows[2]. A negative draw gives no key.
template <class Row>
std::optional<std::string> DrawUnowned(eSkinKind kind, const std::vector<const Row*>& rows) {
  WeightLottery<>::Table weights;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!ShopStock::IsOwned(kind, rows[i]->avatarKey)) weights.emplace_back(i, rows[i]->lotteryWeight);
  }
  WeightLottery<> lottery;
  lottery.SetTable(std::move(weights));
  const int drawn = lottery.Lottery();
  return drawn < 0 ? std::nullopt : std::optional(rows[drawn]->avatarKey);
}

void AddCoins(int coins) {
  User().Coin = SaturatingAdd(User().Coin, coins);
  UserDataModel().Save();
}

}  // namespace

SkinSelectWrap::SkinSelectWrap(AvatarSelectManager& shop, const LayerAds& ads, ItemReveal& reveal)
    : _avatarSelectManager(shop), _ads(ads), _reveal(reveal) {
  shop.OnSelectSkin = [this](eSkinKind kind, const std::string& key) { OnSelect(kind, key); };
  shop.OnRequestBuyRandom = [this](eSkinKind kind) { OnRequestBuyRandom(kind); };
  shop.OnRequestGetExtraCoin = [this] { OnRequestGetExtraCoin(); };
  // The pointer is emptied before the listener is called, so a listener that opens the shop again
  // from OnCloseSkinSelect keeps its new registration.
  shop.OnCloseSkinWindow = [this] {
    OnClosed();
    if (ISkinWindowCallback* listener = std::exchange(_innerSkinWindowCallback, nullptr)) listener->OnCloseSkinSelect();
  };
}

void SkinSelectWrap::Open(UI::AvatarSelect::eSkinSelectMode mode, ISkinWindowCallback& listener) {
  _innerSkinWindowCallback = &listener;
  _avatarSelectManager.Open(mode);
}

void SkinSelectWrap::Grant(const Data::PrizeData& prize, ItemReveal::Backdrop backdrop, Action onDone) {
  const ePrizeType type = prize.GetBonusType();
  if (type == ePrizeType::Coin) AddCoins(prize.coin);
  if (type != ePrizeType::Actor && type != ePrizeType::Weapon) return onDone();

  const eSkinKind kind = type == ePrizeType::Actor ? eSkinKind::Actor : eSkinKind::Weapon;
  const std::string& key = type == ePrizeType::Actor ? prize.avatar_key : prize.weapon_avatar_key;
  // A prize skips HandOver, so the listener gets no bought notice, though Equip still reports a
  // selection if a visit is open.
  Own(kind, key);
  _reveal.Show(kind, key, backdrop, std::move(onDone));
}

void SkinSelectWrap::OnSelect(eSkinKind kind, const std::string& key) {
  if (Equip(kind, key)) return;
  if (!ShopStock::IsOfferedForAd(kind, key) || !LayerAds::HasRewardAd()) return _avatarSelectManager.Preview(kind, key);
  // The key is captured by value, since the caller's string may be gone when the ad ends.
  _ads.ShowRewardAd(LayerAds::Placement::Shop_Skin, LayerAds::Lock::Yes, [=, this](bool watched) {
    if (watched) HandOver(kind, key);
  });
}

// Returns false and changes nothing when the key is unowned or missing from the catalogue. At most
// one of the two pointers is set, so a null `skin` further down means a weapon.
bool SkinSelectWrap::Equip(eSkinKind kind, const std::string& key) {
  const Data::ActorAvatarSetDef* skin = kind == eSkinKind::Actor ? AvatarListModel().GetAvatar(key) : nullptr;
  const Data::WeaponAvatarSetDef* weapon = kind == eSkinKind::Weapon ? AvatarListModel().GetWeaponAvatar(key) : nullptr;
  if (!ShopStock::IsOwned(kind, key) || !(skin || weapon)) return false;

  (skin ? User().AvatarName : User().WeaponAvatarName) = key;
  UserDataModel().Save();
  skin ? OnEquipSkin(*skin) : OnEquipWeapon(*weapon);
  _avatarSelectManager.Select(kind, key);
  if (ISkinWindowCallback* listener = _innerSkinWindowCallback)
    skin ? listener->OnSelectAvatar(key) : listener->OnSelectWeapon(key);
  return true;
}

void SkinSelectWrap::Own(eSkinKind kind, const std::string& key) {
  kind == eSkinKind::Actor ? UserDataModel().AddHavingAvatar(key) : UserDataModel().AddHavingWeapon(key);
  // Equip saves when it succeeds, so the new ownership needs its own save only in the other case.
  if (!Equip(kind, key)) UserDataModel().Save();
}

void SkinSelectWrap::HandOver(eSkinKind kind, const std::string& key) {
  Own(kind, key);
  _avatarSelectManager.Bought(kind, key);
  if (ISkinWindowCallback* listener = _innerSkinWindowCallback) {
    kind == eSkinKind::Actor ? listener->OnBoughtActorAvatar(key) : listener->OnBoughtWeaponAvatar(key);
  }
  _reveal.Show(kind, key);
}

void SkinSelectWrap::OnRequestBuyRandom(eSkinKind kind) {
  const bool isSkin = kind == eSkinKind::Actor;
  const int price = ShopStock::RandomUnlockPrice(kind);
  if (User().Coin < price) return;
  const std::optional<std::string> key = isSkin ? DrawUnowned(kind, AvatarListModel().GetRandomUnlockActor())
                                                : DrawUnowned(kind, AvatarListModel().GetRandomUnlockWeapon());
  if (!key) return;
  // Paid after the draw, so a draw that yields no key costs nothing. The save inside Own then
  // writes the lower balance together with the new skin.
  User().Coin -= price;
  HandOver(kind, *key);
}

void SkinSelectWrap::OnRequestGetExtraCoin() {
  _ads.ShowRewardAd(LayerAds::Placement::Shop_Money, LayerAds::Lock::Yes, [this](bool watched) {
    const int coins = watched ? GlobalModel::Settings().extraCoin : 0;
    if (watched) AddCoins(coins);
    _avatarSelectManager.FinishAddExtraCoin(watched);
    if (_innerSkinWindowCallback) _innerSkinWindowCallback->FinishAddExtraCoin(watched, coins, User().Coin);
    OnCoinsChanged();
  });
}

}  // namespace App::Layer::Game
