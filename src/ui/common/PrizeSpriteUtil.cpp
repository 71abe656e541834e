/*
 * Picks a prize's picture by its type: actors and weapons are looked up by their own keys, coins
 * by a pile name that two limits in the settings decide.
 */
#include "ui/common/PrizeSpriteUtil.h"

#include "data/GlobalModel.h"

namespace App::Layer::Game::UI {

std::string_view CoinSpriteUtil::GetSpriteName(int coinCount) {
  const Data::SettingsData& settings = GlobalModel::Settings();
  // Both limits are inclusive: with limits of 100 and 500, 100 coins give "coin_one", 500 give
  // "coin_mid" and 501 give "coin_high".
  if (coinCount <= settings.coinSmallIconLine) return "coin_one";
  return coinCount <= settings.coinMidIconLine ? "coin_mid" : "coin_high";
}

Sprite PrizeSpriteUtil::FindSprite(const Data::PrizeData& prizeData, const StringSprites& actorSprites,
                                   const StringSprites& weaponSprites, const StringSprites& coinSprites) {
  switch (prizeData.GetBonusType()) {
    case ePrizeType::Actor:
      return actorSprites.Get(prizeData.avatar_key);
    case ePrizeType::Weapon:
      return weaponSprites.Get(prizeData.weapon_avatar_key);
    case ePrizeType::Coin:
      return coinSprites.Get(CoinSpriteUtil::GetSpriteName(prizeData.coin));
    case ePrizeType::None:
      break;
  }
  return {};
}

}  // namespace App::Layer::Game::UI
