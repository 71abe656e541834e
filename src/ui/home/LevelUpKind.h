// What the player can level up, and on which terms.
#pragma once

#include <array>

namespace App::Layer::Game {

// The arena sells the first four, the platform mode only the last.
enum class eLevelUpKind { Ink, Speed, Power, OfflineCoin, Total };

inline constexpr std::array kLevelUpKinds{eLevelUpKind::Ink, eLevelUpKind::Speed, eLevelUpKind::Power,
                                          eLevelUpKind::OfflineCoin, eLevelUpKind::Total};

// The next level of one kind, as the save and the tables stand now.
struct LevelUpOffer {
  static LevelUpOffer Of(eLevelUpKind kind);

  bool IsMax() const { return level >= maxLevel; }
  bool CanBuy() const { return !IsMax() && hasEnoughCoins; }

  int level = 0;
  int maxLevel = 0;
  int price = 0;
  bool hasEnoughCoins = false;
};

// That kind's level in the player's record.
int& UserLevel(eLevelUpKind kind);

}  // namespace App::Layer::Game
