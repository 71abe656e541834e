/*
 * Turns rows of level_def into LevelData by loading them and asking Scenery for a level, then
 * checks looping, defaults, lists and ground names. Level fills in the smallest usable row, and
 * Build loads a sheet with one such row and returns the result.
 */
#include "data/TableRun.h"

namespace App {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Levels : public TableRun {
 protected:
  // A looping level of one platform and one opponent, unless `cells` says otherwise.
  static Row Level(int level, Row cells = {}) {
    // insert keeps cells that the caller has set, so a test can override even these.
    cells.insert({{0, std::to_string(level)}, {2, "true"}, {4, "1"}, {39, "1"}});
    return cells;
  }

  LevelData Build(Row cells, const Scenery& scenery = Scenery()) {
    SetRows(kDesign, "level_def", {Level(0, std::move(cells))});
    Load();
    // value() throws when the level cannot be built, which fails the test at once.
    return scenery.Build(0).value();
  }
};

TEST_F(Levels, TheLoopStartsAtItsSecondLevel) {
  // The spelling True does not put level 0 into the loop, so levels 1, 2 and 3 are what repeats
  // from index 4 on.
  SetRows(kDesign, "level_def", {Level(0, {{2, "True"}}), Level(1), Level(2), Level(3)});
  Load();
  std::vector<int> designs;
  for (int level = 0; level < 8; ++level) designs.push_back(Scenery().Build(level)->DataLevel);
  EXPECT_THAT(designs, ElementsAre(0, 1, 2, 3, 2, 3, 1, 2));
  // Level keeps the number that was asked for, while DataLevel tells which row it was built from.
  EXPECT_EQ(Scenery().Build(7)->Level, 7);
  EXPECT_FALSE(Scenery().Build(-1));
}

TEST_F(Levels, DuplicateAndNullRowsAreLoggedAndTheLaterRowWins) {
  SetRows(kDesign, "level_def", {Level(0, {{1, "old"}}), Level(0, {{1, "new"}})});
  File(kDesign)["level_def"].push_back(nullptr);
  Load();
  EXPECT_EQ(Scenery().Build(0)->AreaId, "new");
  // The single null row is logged twice.
  EXPECT_THAT(TakeErrors(), ElementsAre("レベルデザインデータが重複しています。0", "空のデータが含まれています。",
                                        "空のデータが含まれています。"));
}

TEST_F(Levels, BlankAndUnknownCellsTakeTheirDefaults) {
  // Cell values are matched with their case: L is not l, so the size stays m.
  const LevelData level = Build({{6, "Star"}, {10, "L"}, {283, "strong"}, {603, " "}});
  EXPECT_EQ(std::tie(level.AreaId, level.SeaName, level.SkyName), std::tuple("-1", "sea_blu", "sky_blu"));
  EXPECT_THAT(LevelDataUtil::GetGroundNames(level), ElementsAre("ground_A_01_m"));
  const LevelData::PlatformEnemy& enemy = level.PlatformDataArray[0].Enemies.at(0);
  EXPECT_EQ(std::tie(enemy.Power, enemy.StartWeaponId, enemy.AvatarKey), std::tuple(1.1f, -1, "stickman_red"));
}

TEST_F(Levels, TheLastSlotOfEachGroupOfColumnsLandsOnTheLastOpponent) {
  // Blocks for opponents are 40 columns wide, 4 platforms of 10 opponents. The one that begins at
  // 43 ends at 43 + 3 * 10 + 9 = 82, the tenth opponent of the fourth platform, and adding 40
  // gives the same slot in the next block.
  const LevelData level =
      Build({{4, "4"},       {40, "1"},    {41, "1"},   {42, "10"},    {9, "heart"},  {13, "l"},  {24, "vault"},
             {25, "bumper"}, {33, "5"},    {37, "all"}, {82, "1"},     {122, "true"}, {162, "7"}, {202, "spear"},
             {242, "1"},     {282, "4,9"}, {322, "2"},  {362, "3"},    {402, "4"},    {442, "5"}, {482, "6"},
             {522, "7"},     {562, "8"},   {602, "9"},  {642, "king"}, {682, "flame"}});
  const LevelData::PlatformData& platform = level.PlatformDataArray.at(3);
  EXPECT_EQ(platform.GroundName, "ground_H_01_l");
  EXPECT_EQ(platform.OutlineWallPattern, eOutlineWallPattern::All);
  EXPECT_THAT(platform.Gimmicks,
              ElementsAre(testing::FieldsAre(eMapGimmick::Vault, 0), testing::FieldsAre(eMapGimmick::Bumper, 5)));
  EXPECT_THAT(platform.Enemies.at(9), testing::FieldsAre(2, 3, 4, 5, 6, 7, "king", "flame", 7, ElementsAre(4, 9), true,
                                                         eAIType::spear, 9, true, true, 8));
}

TEST_F(Levels, ListsEndAtTheirFirstHole) {
  // This makes 31 entries, one more than a list keeps.
  std::string tooMany = "1";
  for (int count = 0; count < 30; ++count) tooMany += ",1";
  // Column 19 is the platform's second gimmick slot, and with column 18 blank it is not reached.
  // In the weapon list an empty piece is skipped, but x ends it before the 2.
  const LevelData level =
      Build({{19, "bumper"}, {39, "3"}, {203, "1"}, {243, "4,, 9,x,2"}, {204, "1"}, {244, " "}, {245, tooMany}});
  const auto& enemies = level.PlatformDataArray[0].Enemies;
  EXPECT_THAT(level.PlatformDataArray[0].Gimmicks, IsEmpty());
  EXPECT_THAT(enemies[0].WeaponIds, ElementsAre(4, 9));
  EXPECT_TRUE(enemies[0].AutoChangeWeapon);
  EXPECT_FALSE(enemies[1].AutoChangeWeapon) << "it has nothing to change to";
  EXPECT_EQ(enemies[2].WeaponIds.size(), 30u);
}

TEST_F(Levels, GroundsTakeTheColourAndStyleOfTheBackground) {
  const Scenery scenery({{"bg_city_00", eMapColor::gray, "city"}, {"bg_city_04", eMapColor::blue, "city"}});
  const auto ground = [&](const char* style, const char* color) {
    return Build({{14, style}, {15, color}}, scenery).PlatformDataArray[0].GroundName;
  };
  EXPECT_EQ(ground("city", "blu"), "ground_A_04_m_city");
  // No city background is red, so the colour of the first city background is used. An unknown
  // style is dropped instead, and the colour stays as asked.
  EXPECT_EQ(ground("city", "red"), "ground_A_00_m_city");
  EXPECT_EQ(ground("moon", "red"), "ground_A_05_m");
}

TEST_F(Levels, OnlyAMowingLevelIsCutDownToOneEmptyPlatform) {
  Row cells = {{4, "2"}, {40, "1"}, {38, "2"}, {18, "vault"}};
  EXPECT_EQ(LevelData::CastToBonusBreakableData(Build(cells)).PlatformLength(), 2);

  // Column 5 makes this a mowing level; without it the cast above kept both platforms.
  cells[5] = "Sheet1";
  const LevelData mowing = LevelData::CastToBonusBreakableData(Build(cells));
  ASSERT_EQ(mowing.PlatformLength(), 1);
  EXPECT_EQ(mowing.PlatformDataArray[0].EnemyLength(), 0);
  EXPECT_EQ(mowing.PlatformDataArray[0].GimmickLength(), 1);
  EXPECT_EQ(mowing.StartAllyCount, 0);
}

}  // namespace
}  // namespace App
