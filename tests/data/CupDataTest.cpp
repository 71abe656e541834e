/*
 * Builds cups from small edited sheets and compares what each stage receives. LoadPatterns lays
 * down one full row, so that a test spells out just the cells it cares about. Edits to tables and
 * settings come before the load, and BuildCup or the model lookups after it.
 */
#include <set>

#include "data/TableRun.h"
#include "engine/math/Random.h"

namespace App {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class Cups : public TableRun {
 protected:
  // Loads patterns that start with one complete row at level 0, which holds `cells` in place of its own.
  void LoadPatterns(Row cells, const std::vector<Row>& moreRows = {}) {
    // Each of these columns opens a block with its own minimum level, and is forced to 0 even over
    // the caller's cells.
    for (int minLevelColumn : {0, 3, 6, 9, 12, 15, 18, 21, 25, 29, 33})
      cells.insert_or_assign(minLevelColumn, std::string(1, '0'));
    // insert leaves keys that are already present alone, so the caller's cells win over these
    // defaults.
    cells.insert({{1, "stickman_red"},
                  {4, "sf_red"},
                  {7, "1"},
                  {10, "17"},
                  {13, "boss_inferno"},
                  {16, "0"},
                  {19, "boss_inferno"},
                  {22, "rightRotate"},
                  {23, "1"},
                  {26, "0"},
                  {27, "1"},
                  {30, "2"},
                  {31, "2"},
                  {34, "0"},
                  {35, "0"},
                  {36, "0"},
                  {37, "0"}});
    SetRows("settings/JoystickNpcPattern", "npc_pattern_data", {cells});
    AddRows("settings/JoystickNpcPattern", "npc_pattern_data", moreRows);
    Load();
  }
};

TEST_F(Cups, RowsOfOneMinimumLevelMerge) {
  // The level belongs to a block, not to the row: the first extra row has skins from level 20 but
  // gimmicks from level 8. The two skin lists at level 8 join with spaces trimmed and the second
  // afro dropped, whereas yeti,yeti in one cell stays double.
  LoadPatterns(
      {}, {{{0, "20"}, {1, "yeti,yeti"}, {33, "8"}, {34, "1"}},
           {{0, "8"}, {1, "king , afro"}, {21, "8"}, {22, "spear"}, {23, "30"}, {29, "8"}, {30, "0"}, {31, "5"}},
           {{0, "8"}, {1, "afro,\u3000demon"}, {21, "8"}, {22, "?"}, {23, "70"}, {29, "8"}, {30, "2"}, {31, "2"}}});
  const auto& patterns = GlobalModel::NpcRangeDataModel().JoyStickGetAccess();
  EXPECT_THAT(patterns.GetCurrentSkinData(7)->npcSkinKeys, ElementsAre("stickman_red"));
  EXPECT_THAT(patterns.GetCurrentSkinData(19)->npcSkinKeys, ElementsAre("king", "afro", "demon"));
  EXPECT_THAT(patterns.GetCurrentSkinData(20)->npcSkinKeys, ElementsAre("yeti", "yeti"));
  EXPECT_THAT(patterns.GetCurrentAiTypeData(8)->weight,
              ElementsAre(Pair(eAIType::spear, 30), Pair(eAIType::rightRotate, 70)));
  const Data::NpcCountRangeData& count = *patterns.GetCurrentNpcCountRangeData(8);
  EXPECT_EQ(std::pair(count.minEnemy, count.maxEnemy), std::pair(1, 5));
  EXPECT_EQ(patterns.GetCurrentGimmickRangeData(8)->minLevel, 0) << "the later block has blank cells";

  EXPECT_EQ(patterns.GetCurrentSkinData(-1), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("最小レベルが見つかりませんでした。"));
}

TEST_F(Cups, TheOpponentCountFitsTheGround) {
  const struct {
    int least, most, oddRoom, evenRoom;
    std::set<int> counts;
  } cases[] = {
      {3, 3, 2, 10, {2}}, {4, 4, 9, 0, {1}}, {5, 2, 4, 4, {2, 3, 4}}, {2, 5, 9, 0, {3, 5}}, {5, 7, 4, 10, {4, 6}},
  };
  // Odd counts stay within oddRoom and even ones within evenRoom: with room for 9 and 0, a range
  // of 2 to 5 leaves 3 and 5, while 4 to 4 falls to 1. A range entered backwards, 5 to 2, still
  // works.
  for (const auto& [least, most, oddRoom, evenRoom, expected] : cases) {
    LoadPatterns({{30, std::to_string(least)}, {31, std::to_string(most)}});
    std::set<int> counts;
    // One cup draws too few counts to show the whole range, so twenty are pooled.
    for (int cup = 0; cup < 20; ++cup) {
      for (int count : BuildCup(cup, oddRoom, evenRoom).NpcLength) counts.insert(count);
    }
    EXPECT_EQ(counts, expected) << least << " to " << most;
  }
}

TEST_F(Cups, GimmicksBeginWithTheTutorialPairAndShareNoPointWhileOneIsFree) {
  using enum eMapGimmick;
  // Cup 1 begins at total stage 4, so its stage 1 is stage 5, where gimmicks start with the fixed
  // pair. Stage 0 is still empty and stage 2 follows the table.
  File("settings/Setting")["gimmickSpawnStartLevel"] = 5;
  LoadPatterns({{34, "2"}, {35, "2"}, {36, "1"}, {37, "1"}});
  const Data::CupData cup = BuildCup(1, 9, 10, /*gimmickPoints=*/3);
  EXPECT_THAT(cup.Gimmicks, ElementsAre(IsEmpty(), ElementsAre(Bumper, Vault), ElementsAre(Bumper, Bumper, Vault)));
  EXPECT_THAT(cup.GimmickPositionIndex, ElementsAre(IsEmpty(), ElementsAre(0, 2), UnorderedElementsAre(0, 1, 2)));
  // With three gimmicks on two points one point has to repeat; with no points every index is 0.
  EXPECT_THAT(BuildCup(1, 9, 10, 2).GimmickPositionIndex[2], UnorderedElementsAre(0, 1, 0));
  EXPECT_THAT(BuildCup(1, 9, 10, 0).GimmickPositionIndex[2], ElementsAre(0, 0, 0));
}

TEST_F(Cups, SpearFightersDrawFromTheSpearLists) {
  AddRows("settings/JoystickBossPattern", "boss_range_data",
          {{{0, "50"}, {1, "king"}, {2, "sf_red"}, {3, "spear"}, {5, "1"}, {6, "18"}, {7, "上下"}}});
  LoadPatterns({{16, "50"}, {22, "spear"}, {26, "1"}});
  const Data::CupData cup = BuildCup(0);
  EXPECT_THAT(cup.Weapons, Each(ElementsAre(17, 17)));
  EXPECT_THAT(cup.IsAutoChangeWeapons, Each(ElementsAre(true, true)));
  EXPECT_EQ(cup.BossWeapon, 18);
  EXPECT_EQ(cup.BossOutlineWallPattern, eOutlineWallPattern::TopBottom);
}

TEST_F(Cups, ACupDependsOnNothingButItsNumber) {
  Load();
  // This copy would fall out of step with the shared stream if BuildCup drew from it.
  Engine::RandomStream untouched = Engine::Random::Shared();
  const Data::CupData first = BuildCup(17);
  EXPECT_EQ(Engine::Random::Value(), untouched.Value());

  Restart(/*seed=*/99);
  Load();
  EXPECT_NE(BuildCup(18).ParamFactors, first.ParamFactors);
  EXPECT_TRUE(BuildCup(17) == first);
}

}  // namespace
}  // namespace App
