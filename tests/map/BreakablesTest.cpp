/*
 * Mows a small field on a platform map with a blade moved by hand, and follows the reports of
 * broken plants up to the end of the level. Callbacks are set before CreateBreakables, because the
 * field hands cells it cannot break to one of them while it builds. A separate test checks the
 * points of the blade's own line.
 */
#include "content/world/MowingField.h"
#include "map/MapRun.h"
#include "map/breakable/BonusLevelBreakableItems.h"

namespace App::Layer::Game::BonusLevelBreakable {
namespace {

using namespace testing;
using BreakablesTest = MapRun;

TEST_F(BreakablesTest, EachPlantReportsOnceAndTheLastEndsTheLevel) {
  PtPMap& map = AddPlatformMap();
  auto& field = *Build(Root(), "field", Content::BuildMowingField).Get<BonusLevelBreakables>();
  field.Init();
  // Nothing has been created yet, so there is nothing to create again.
  EXPECT_FALSE(field.ReCreateBreakables());

  std::vector<std::string> reports;
  field.OnBroken = [&](int broken, int total, Vec3 at) {
    reports.push_back(fmt::format("{}/{} {}", broken, total, at.z));
  };
  field.OnBrokenAll = [&] { reports.emplace_back("all"); };
  field.CreateNotBreakableCallback = [&](const auto& cell) { return BonusLevelBreakableItems::CreateItem(map, cell); };
  // Of these four cells only the grass and the pumpkin count towards the total of 2; "p" becomes
  // an item of the map at x 2, z 5.
  ASSERT_TRUE(field.CreateBreakables({{"grass", 0, 1}, {"p", 2, 5}, {"weed", 0, 2}, {"pumpkin", 0, 3}}));
  EXPECT_EQ(map.GetSpawnedItemTransforms(true).at(0)->Position(), Vec3(2, 0, 5));
  EXPECT_EQ(BonusLevelBreakableItems::CountExtendItem(field.GetCacheData()), 1);

  Node& blade = AddToucher("piece", {0, 0, 1});
  RunFrames(3);
  const Node& grass = field.GetNode().Require("src").Child(0);
  const auto bursts = [&] {
    return std::ranges::count_if(grass.Require("effect").Children(), &Node::IsActiveInHierarchy);
  };
  EXPECT_FALSE(grass.Require("body").IsActiveSelf());
  EXPECT_EQ(bursts(), 1);
  blade.SetPosition({0, 0, 3});
  RunSeconds(1);
  EXPECT_EQ(bursts(), 0);
  EXPECT_THAT(reports, ElementsAre("1/2 1", "2/2 3", "all"));

  // A recovered plant can be cut again, which adds two reports to the earlier three.
  grass.Get<BonusLevelBreakableObject>()->Recover();
  blade.SetPosition({0, 0, 1});
  RunFrames(1);
  EXPECT_THAT(reports, SizeIs(5));
}

TEST(MowingBlade, IsAStraightLineAheadOfThePlayer) {
  // Two numbers to a point: three points 0.04 apart, all at 0.13. A negative count gives an empty
  // list.
  EXPECT_THAT(BonusLevelBreakableWeaponDataCreator::Create(3).pos_list,
              Pointwise(FloatEq(), {-0.06f, 0.13f, -0.02f, 0.13f, 0.02f, 0.13f}));
  EXPECT_THAT(BonusLevelBreakableWeaponDataCreator::Create(-1).pos_list, IsEmpty());
}

}  // namespace
}  // namespace App::Layer::Game::BonusLevelBreakable
