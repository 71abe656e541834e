/*
 * Maps each kind of level-up to its level field, price function and level cap. LevelUpOffer::Of
 * and UserLevel go through the same table row, so the offer and the stored level cannot refer to
 * different fields.
 */
#include "ui/home/LevelUpKind.h"

#include "data/GlobalModel.h"
#include "foundation/util/Saturating.h"

namespace App::Layer::Game {
namespace {

using Data::SettingDataModel;
using Data::UserData;
using GlobalModel::LevelTableModel;

struct Terms {
  int UserData::*level;
  int (SettingDataModel::*price)(int nextLevel) const;
  int (*maxLevel)();
};

const Terms& TermsOf(eLevelUpKind kind) {
  // The enum value is the index, so the rows must keep the order of eLevelUpKind. A kind without a
  // row would get null pointers.
  static constexpr std::array<Terms, kLevelUpKinds.size()> kTerms{{
      {&UserData::InkLevel, &SettingDataModel::InkLevelUpPrice,
       [] { return LevelTableModel().MaxLevel_Ink_AutoSwitchJoystick(); }},
      {&UserData::SpeedLevel, &SettingDataModel::SpeedLevelUpPrice,
       [] { return LevelTableModel().MaxLevel_Speed_AutoSwitchJoystick(); }},
      {&UserData::PowerLevel, &SettingDataModel::PowerLevelUpPrice,
       [] { return LevelTableModel().MaxLevel_Power_AutoSwitchJoystick(); }},
      {&UserData::OffLineCoinLevel, &SettingDataModel::OfflineLevelUpPrice,
       [] { return LevelTableModel().MaxLevel_Offline_AutoSwitchJoystick(); }},
      {&UserData::TotalUserLevel, &SettingDataModel::TotalLevelUpPrice,
       [] { return GlobalModel::PtpLevelTableModel().MaxLevel(); }},
  }};
  return kTerms.at(static_cast<size_t>(kind));
}

}  // namespace

LevelUpOffer LevelUpOffer::Of(eLevelUpKind kind) {
  const Terms& terms = TermsOf(kind);
  const int level = UserLevel(kind);
  // The price is that of the next level: at level 4 it is asked for 5. The saturating add keeps
  // the largest int from overflowing.
  const int price = (GlobalModel::SettingDataModel().*terms.price)(SaturatingAdd(level, 1));
  return {level, terms.maxLevel(), price, GlobalModel::User().Coin >= price};
}

int& UserLevel(eLevelUpKind kind) { return GlobalModel::User().*TermsOf(kind).level; }

}  // namespace App::Layer::Game
