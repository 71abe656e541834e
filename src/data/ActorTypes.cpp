/*
 * Translates between the words in the data and the enums for fighters, weapons and pick-ups, by
 * looking them up in fixed tables. Parsing falls back to a default, while ItemName goes the other
 * way, from value to word.
 */
#include "data/ActorTypes.h"

#include "data/table/Cell.h"

namespace App {
namespace {

namespace Cell = Layer::Game::Data::Cell;

// rightRotate has no entry because it is the fallback, so its own name gives the right value as
// well.
constexpr Cell::Word<eAIType> kAiWords[] = {{"leftRotate", eAIType::leftRotate}, {"spear", eAIType::spear}};

// RightRotate is left to the fallback. BonusRotate is left out too, so a table that names it gets
// RightRotate.
constexpr Cell::Word<eMultiWeaponType> kWeaponTypeWords[] = {
    {"LeftRotate", eMultiWeaponType::LeftRotate},
    {"Spear", eMultiWeaponType::Spear},
    {"Sword", eMultiWeaponType::Sword},
    {"Hummer", eMultiWeaponType::Hummer},
    {"RightFunnel", eMultiWeaponType::RightFunnel},
    {"LeftFunnel", eMultiWeaponType::LeftFunnel},
    {"RightMiniFunnel4", eMultiWeaponType::RightMiniFunnel4},
    {"LeftMiniFunnel4", eMultiWeaponType::LeftMiniFunnel4},
    {"RightMiniFunnel2", eMultiWeaponType::RightMiniFunnel2},
    {"LeftMiniFunnel2", eMultiWeaponType::LeftMiniFunnel2},
    {"RightBoomerang", eMultiWeaponType::RightBoomerang},
    {"LeftBoomerang", eMultiWeaponType::LeftBoomerang},
    {"RightDoubleSword", eMultiWeaponType::RightDoubleSword},
    {"LeftDoubleSword", eMultiWeaponType::LeftDoubleSword},
};

// The size is tied to ItemKindCount: a new item needs its enum value, the count and an entry here.
constexpr Cell::Word<eItem> kItemNames[ItemKindCount] = {
    {"Defence", eItem::Defence},
    {"MoveSpeedUp", eItem::MoveSpeedUp},
    {"BonusExtendWeapon", eItem::BonusExtendWeapon},
    {"BonusExtendWeaponHamburger", eItem::BonusExtendWeaponHamburger},
};

}  // namespace

eAIType ParseAiType(std::string_view word) { return Cell::ToValue(word, kAiWords, eAIType::rightRotate); }

eMultiWeaponType ParseWeaponType(std::string_view word) {
  return Cell::ToValue(word, kWeaponTypeWords, eMultiWeaponType::RightRotate);
}

std::string_view ItemName(eItem item) { return Cell::ToWord(item, kItemNames); }

}  // namespace App
