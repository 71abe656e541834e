// The kinds of fighter, weapon and pick-up that tables, actors and maps all name.
#pragma once

#include <string_view>

namespace App {

// How an opponent handles its weapon in the arena.
enum class eAIType { rightRotate, leftRotate, spear };

// How a drawn weapon moves in the platform mode. BonusRotate is the mowing blade: no skin can select it.
enum class eMultiWeaponType {
  RightRotate,
  LeftRotate,
  Spear,
  Sword,
  Hummer,
  RightFunnel,
  LeftFunnel,
  RightMiniFunnel4,
  LeftMiniFunnel4,
  RightMiniFunnel2,
  LeftMiniFunnel2,
  RightBoomerang,
  LeftBoomerang,
  RightDoubleSword,
  LeftDoubleSword,
  BonusRotate,
};

enum class eItem { Defence, MoveSpeedUp, BonusExtendWeapon, BonusExtendWeaponHamburger };
inline constexpr int ItemKindCount = 4;

// Words are matched exactly; any other text gives the first value.
eAIType ParseAiType(std::string_view word);
eMultiWeaponType ParseWeaponType(std::string_view word);
// The value's own name, which is also the name of its template on the maps.
std::string_view ItemName(eItem item);

}  // namespace App
