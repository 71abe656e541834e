// The pictures that stand for prizes.
#pragma once

#include <string_view>

#include "data/StringSprites.h"
#include "data/reward/PrizeData.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

namespace CoinSpriteUtil {
// "coin_one", "coin_mid" or "coin_high": the pile that fits the amount.
std::string_view GetSpriteName(int coinCount);
}  // namespace CoinSpriteUtil

namespace PrizeSpriteUtil {
// An empty sprite for an empty prize, and for one that its set has no picture of.
Sprite FindSprite(const Data::PrizeData& prizeData, const StringSprites& actorSprites,
                  const StringSprites& weaponSprites, const StringSprites& coinSprites);
}  // namespace PrizeSpriteUtil

}  // namespace App::Layer::Game::UI
