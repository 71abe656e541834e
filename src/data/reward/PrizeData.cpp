/*
 * Tells a prize's kind from its filled field, testing coins first, then character skin, then
 * weapon skin.
 */
#include "data/reward/PrizeData.h"

#include "foundation/util/Text.h"

namespace App::Layer::Game::Data {

ePrizeType PrizeData::GetBonusType() const {
  if (coin > 0) return ePrizeType::Coin;
  if (!IsBlank(avatar_key)) return ePrizeType::Actor;
  if (!IsBlank(weapon_avatar_key)) return ePrizeType::Weapon;
  return ePrizeType::None;
}

}  // namespace App::Layer::Game::Data
