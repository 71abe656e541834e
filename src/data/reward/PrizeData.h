#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace App {

enum class ePrizeType { Coin, Actor, Weapon, None };

namespace Layer::Game {
namespace Data {

// A prize fills one of the three.
struct PrizeData {
  int coin = 0;
  std::string avatar_key;
  std::string weapon_avatar_key;

  ePrizeType GetBonusType() const;
  bool operator==(const PrizeData&) const = default;
};

// Questions that the reward tables ask about a skin key. An empty one means not owned, or no progress.
using OwnershipTest = std::function<bool(std::string_view)>;
using ProgressQuery = std::function<float(std::string_view)>;

}  // namespace Data

// What one key chest holds.
struct BonusData : Data::PrizeData {
  bool bestPrize = false;

  bool operator==(const BonusData&) const = default;
};

}  // namespace Layer::Game
}  // namespace App
