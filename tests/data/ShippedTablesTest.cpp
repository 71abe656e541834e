// What the rules and screens take for granted in the tables that ship, beyond what loading refuses.
#include <array>
#include <set>

#include "data/TableRun.h"

namespace App {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;
using testing::SizeIs;

// Above it, a tip skips through bodies.
constexpr float kFastestSpin = 2.5f;

// Skins that the player can own are never an opponent's, so that nobody fights their own likeness.
void ExpectOnlyOpponentsToWear(const std::string& skin, const std::string& weaponSkin) {
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  // The lookup is dereferenced at once, so the skin must exist in the catalogue. isEnable marks
  // what a player can own.
  EXPECT_FALSE(catalogue.GetAvatar(skin)->isEnable) << skin;
  EXPECT_FALSE(catalogue.GetWeaponAvatar(weaponSkin)->isEnable) << weaponSkin;
}

void ExpectOnlyOpponentsToWear(const Data::CupData& cup) {
  ExpectOnlyOpponentsToWear(cup.BossSkin, cup.BossWeaponSkin);
  // The boss has its own fields and is checked above; this covers the stages before it. NpcLength
  // says how many entries of a stage's lists to read.
  for (int stage = 0; stage < Data::CupData::WeakStageLength; ++stage) {
    for (int index = 0; index < cup.NpcLength[stage]; ++index) {
      ExpectOnlyOpponentsToWear(cup.Skins[stage][index], cup.WeaponSkins[stage][index]);
    }
  }
}

class ShippedTables : public TableRun {
 protected:
  // Loads the tables without any edits, so the tests judge their real contents.
  ShippedTables() { Load(); }

  void ExpectCupsToBuild() {
    // Empty at first, so that cup 0 has no neighbour to clash with.
    std::string previousMap;
    std::set<std::string> earlyMaps;
    for (int number = 0; number <= 50; ++number) {
      SCOPED_TRACE(number);
      const Data::CupData cup = BuildCup(number);
      EXPECT_THAT(cup.NpcLength, Each(AllOf(Ge(1), Le(10))));
      ExpectOnlyOpponentsToWear(cup);
      // Two cups in a row must not share a map, and the first ten cups must all have different
      // ones.
      EXPECT_NE(cup.Map[0], previousMap);
      previousMap = cup.Map[0];
      if (number < 10) earlyMaps.insert(cup.Map[0]);
    }
    EXPECT_EQ(earlyMaps.size(), 10u);
  }
};

// True if an opponent on any platform is a boss; a level without opponents gives false.
bool HasBoss(const LevelData& level) {
  return std::ranges::any_of(level.PlatformDataArray, [](const LevelData::PlatformData& platform) {
    return std::ranges::any_of(platform.Enemies, &LevelData::PlatformEnemy::IsBoss);
  });
}

TEST_F(ShippedTables, EveryPresetLoadsInBothModesAndBuildsPastItsLoop) {
  for (int preset = 0; preset < 4; ++preset) {
    // This load just has to succeed. The levels below are built from the second one, which
    // replaces it.
    Load(/*totalLevelMode=*/false, preset);
    Load(/*totalLevelMode=*/true, preset);
    std::set<std::string> loopedAreas;
    std::set<int> loopedLevels;
    for (int index = 0; index < 300; ++index) {
      const std::optional<LevelData> level = Scenery().Build(index);
      ASSERT_TRUE(level) << "preset " << preset << ", level " << index;
      // While the two numbers agree, the level comes straight from its own row. Past the end of
      // the table they differ, and those levels are the loop.
      if (level->DataLevel == index) continue;
      loopedAreas.insert(level->AreaId);
      loopedLevels.insert(level->DataLevel);
    }
    // With one, the area strip would never reach its end.
    EXPECT_GE(loopedAreas.size(), 2u);
    EXPECT_GE(loopedLevels.size(), 15u) << "a short loop soon feels the same";
  }
}

TEST_F(ShippedTables, CupsBuildInBothControlModes) {
  ExpectCupsToBuild();
  // The same checks run again because the controls can change which tables a cup is built from.
  UseDrawOnlyControls();
  ExpectCupsToBuild();
}

TEST_F(ShippedTables, EveryAreaHasItsRhythmAndNoLevelIsACopy) {
  std::map<std::string, std::vector<LevelData>> areas;
  std::set<std::string> layouts;
  int duels = 0;
  int levelsWithAllies = 0;
  // The bound is the last index of the table and is included, so each designed level is visited
  // once and the loop is left out.
  for (int index = 0; index <= GlobalModel::MultiPlatformLevelDesignModel().GetDesignMaxLevelIndex(); ++index) {
    const LevelData level = *Scenery().Build(index);
    // Levels arrive in table order, so front() and back() below are the first and last level of an
    // area.
    areas[level.AreaId].push_back(level);
    // Two levels count as copies when the mowing name, the grounds and the numbers of opponents
    // agree, whatever their stats. A platform on ground_A_01_m with three opponents adds
    // ground_A_01_m3.
    std::string layout = level.BonusLevelBreakableName;
    for (const auto& platform : level.PlatformDataArray)
      layout += platform.GroundName + std::to_string(platform.EnemyLength());
    EXPECT_TRUE(layouts.insert(layout).second) << "level " << index;
    if (level.PlatformLength() == 1 && HasBoss(level)) ++duels;
    if (level.StartAllyCount > 0) ++levelsWithAllies;
  }
  EXPECT_GE(layouts.size(), 50u);
  EXPECT_GE(duels, 1) << "a boss alone on one platform";
  EXPECT_GE(levelsWithAllies, 5);
  for (const auto& [name, levels] : areas) {
    SCOPED_TRACE(name);
    // An area has four to six levels. It opens with a normal one, has exactly one mowing level and
    // at least one key, and ends with a boss.
    EXPECT_THAT(levels.size(), AllOf(Ge(4u), Le(6u)));
    EXPECT_FALSE(levels.front().IsBonusLevelBreakable);
    EXPECT_EQ(std::ranges::count_if(levels, &LevelData::IsBonusLevelBreakable), 1);
    EXPECT_TRUE(std::ranges::any_of(levels, &LevelData::IsKey));
    EXPECT_TRUE(HasBoss(levels.back()));
  }
}

void ExpectAFairOpponent(const LevelData::PlatformEnemy& enemy) {
  ExpectOnlyOpponentsToWear(enemy.AvatarKey, enemy.WeaponAvatarKey);
  EXPECT_LE(enemy.RotSpeed, kFastestSpin);
  // The skin and spin rules hold for everyone; the ranges for size and defence concern bosses
  // alone.
  if (!enemy.IsBoss) return;
  EXPECT_THAT(enemy.Size, AllOf(Ge(1.5f), Le(2)));
  EXPECT_THAT(enemy.Defence, AllOf(Ge(1), Le(4)));
}

TEST_F(ShippedTables, OpponentsLookTheirPartAndHaveStatsThatWork) {
  for (int index = 0; index <= GlobalModel::MultiPlatformLevelDesignModel().GetDesignMaxLevelIndex(); ++index) {
    SCOPED_TRACE(index);
    const LevelData level = *Scenery().Build(index);
    for (const auto& platform : level.PlatformDataArray) std::ranges::for_each(platform.Enemies, ExpectAFairOpponent);
  }
}

// A gap would hand out the top level's stats, and a blank cell would end a stat's level-ups early.
template <class Table>
void ExpectSteadyGrowth(const Table& table) {
  const int levels = static_cast<int>(table.orderLevelTable.size());
  EXPECT_GE(levels, 40);
  // Each stat has its own highest level, and all four must equal the number of rows. A lower one
  // means that a stat stops before the table does.
  EXPECT_THAT((std::array{table.MaxLevel_Ink, table.MaxLevel_Power, table.MaxLevel_Speed, table.MaxLevel_Offline}),
              Each(levels));
  // A default row stands before the first one, so the first row has to pass the same checks.
  Data::ActorLevelData previous;
  for (const Data::ActorLevelData& row : table.orderLevelTable) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(row.level, previous.level + 1);
    // What is paid for must show.
    EXPECT_GT(row.ink, previous.ink);
    EXPECT_GT(row.power, previous.power);
    // Spin may rise on each level but must stay within the limit up to the last row, so a longer
    // table needs smaller steps.
    EXPECT_THAT(row.rot_speed, AllOf(Gt(previous.rot_speed), Le(kFastestSpin)));
    previous = row;
  }
}

TEST_F(ShippedTables, EveryLevelUpCostsSomethingAndGivesSomething) {
  const Data::LevelTableModel& arena = GlobalModel::LevelTableModel();
  ExpectSteadyGrowth(arena.LevelDataTable);
  ExpectSteadyGrowth(arena.JoystickLevelDataTable);
  ExpectSteadyGrowth(GlobalModel::PtpLevelTableModel().LevelDataTable);
  // Both control modes must end at the same level.
  EXPECT_EQ(arena.LevelDataTable.MaxLevel, arena.JoystickLevelDataTable.MaxLevel);

  const Data::SettingDataModel& prices = GlobalModel::SettingDataModel();
  // Level 2 is the first level that can be bought, and 0 skins bought is where the unlock prices
  // start. These are the lowest prices, so they are the ones that could be zero.
  EXPECT_THAT((std::array{prices.InkLevelUpPrice(2), prices.SpeedLevelUpPrice(2), prices.PowerLevelUpPrice(2),
                          prices.OfflineLevelUpPrice(2), prices.TotalLevelUpPrice(2), prices.RandomUnlockSkinPrice(0),
                          prices.RandomUnlockWeaponSkinPrice(0)}),
              Each(Gt(0)));
}

TEST_F(ShippedTables, TheTutorialLevelsCanShowWhatTheyTeach) {
  const LevelData boosters = *Scenery().Build(GlobalModel::Settings().boosterSpawnStartLevel);
  const LevelData gimmicks = *Scenery().Build(GlobalModel::Settings().gimmickSpawnStartLevel);
  // The settings name these levels by index. If rows are inserted before them, the settings have
  // to move along, or a mowing or boss level may land here.
  for (const LevelData& level : {boosters, gimmicks}) EXPECT_FALSE(level.IsBonusLevelBreakable || HasBoss(level));
  // This is the same pair, on the same points, that cups use for their first gimmicks.
  EXPECT_THAT(gimmicks.PlatformDataArray[0].Gimmicks, testing::ElementsAre(testing::FieldsAre(eMapGimmick::Bumper, 0),
                                                                           testing::FieldsAre(eMapGimmick::Vault, 2)));
}

TEST_F(ShippedTables, EverySkinOnOfferCanBeWonInExactlyOneWay) {
  // A multiset keeps repeats, so a skin listed in two prize tables, or twice in one, counts as 2
  // and fails.
  std::multiset<std::string> prizes;
  for (const auto& prize : GlobalModel::BonusTableModel().BestPrizes) prizes.insert(prize.Key);
  for (const auto& prize : GlobalModel::PercentBonusModel().Prizes) prizes.insert(prize.Key);
  for (const auto& prize : GlobalModel::SelectGetModel().Prizes) prizes.insert(prize.Key);

  const auto check = [&](const Data::AvatarSetDef& skin) {
    SCOPED_TRACE(skin.avatarKey);
    EXPECT_EQ(prizes.count(skin.avatarKey), skin.isSp ? 1u : 0u);
    // An enabled skin is either a prize or a random unlock, not both and not neither. For a
    // disabled one the two flags must be equal.
    EXPECT_EQ(skin.isEnable, skin.isSp != skin.isRandomUnlock);
    // A random skin without weight could not be drawn, and a weight on another skin would have no
    // meaning.
    EXPECT_EQ(skin.isRandomUnlock, skin.lotteryWeight > 0);
  };
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  std::ranges::for_each(catalogue.ActorAvatarDef, check);
  std::ranges::for_each(catalogue.WeaponAvatarDef, check);
  // The choose-one screen shows them side by side.
  EXPECT_THAT(GlobalModel::SelectGetModel().Prizes, SizeIs(AllOf(Ge(2u), Le(4u))));
  // The starting skins must belong to the random group, which by the rule above also means that
  // they are no prize.
  EXPECT_TRUE(catalogue.GetAvatar(GlobalModel::Settings().defaultAvatar)->isRandomUnlock);
  EXPECT_TRUE(catalogue.GetWeaponAvatar(GlobalModel::Settings().defaultWeaponAvatar)->isRandomUnlock);
}

TEST_F(ShippedTables, TheShopHasEveryWeaponTypeThatSpinsAndNoOther) {
  std::set<eMultiWeaponType> types;
  for (const auto& weapon : GlobalModel::AvatarListModel().WeaponAvatarDef) {
    // Types are gathered from enabled weapon skins, so one worn by opponents alone does not count.
    if (weapon.isEnable) types.insert(weapon.pcWeaponType);
  }
  EXPECT_EQ(types.size(), 13u);
  EXPECT_FALSE(types.contains(eMultiWeaponType::Sword) || types.contains(eMultiWeaponType::Hummer));
}

TEST_F(ShippedTables, NineChestsSpanTheCoinTiers) {
  EXPECT_EQ(GlobalModel::GetCurrentBonusTable().size(), 9u);
  // Each part asks for at least one amount in its tier: below 100, between 100 and 500, and above
  // 500. Exactly 100 or 500 counts for none of them.
  EXPECT_THAT(GlobalModel::BonusTableModel().Coins,
              AllOf(Contains(Lt(100)), Contains(AllOf(Gt(100), Lt(500))), Contains(Gt(500))));
  EXPECT_EQ(GlobalModel::Settings().MaxKeyCount, 3);
  // The default prize is what is left when all other best prizes are owned. With none the last
  // chest could run dry, and a second would be ambiguous.
  EXPECT_EQ(std::ranges::count_if(GlobalModel::BonusTableModel().BestPrizes, &Data::PrizeDef::IsDefaultPrize), 1);
}

TEST_F(ShippedTables, AlliesHaveInkForTheirWeaponsFromTheStart) {
  // The smallest level 1 ink of the three tables, so that the weapons fit whichever table is in
  // use.
  const int ink =
      std::min({GlobalModel::PtpLevelTableModel().GetLevel(1).ink, GlobalModel::LevelTableModel().GetLevel(1).ink,
                GlobalModel::LevelTableModel().JoyStickLevel(1).ink});
  for (int id : GlobalModel::Settings().friendNpcWeaponIds) {
    // The id is the position in data_list. pos_list is flat with two numbers per point, so half
    // its size is the number of points: 12 numbers need 6 ink.
    EXPECT_LE(std::ssize(File("enemy_weapon")["data_list"][id]["pos_list"]) / 2, ink);
  }
}

}  // namespace
}  // namespace App
