/*
 * Tests how items on a platform map are spawned, taken and cleared. When a body enters an item,
 * the map calls OnTriggerItem; the fixture notes the item and returns its answer, which decides
 * whether the item is taken. The map has two platforms, and items can belong to either or to
 * neither.
 */
#include "map/MapRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

class ItemTest : public MapRun {
 protected:
  ItemTest() {
    map.CreateGround({"ground_A_02_m", "ground_A_02_s"});
    map.OnTriggerItem = [this](eItem item, Collider&) {
      asked.push_back(item);
      return answer;
    };
  }

  // Switching the toucher off and on, with a frame for each, makes it enter again; standing still
  // in an item asks nothing more.
  void WalkInAgain(Node& toucher) {
    toucher.SetActive(false);
    RunFrames(1);
    toucher.SetActive(true);
    RunFrames(1);
  }

  PtPMap& map = AddPlatformMap();
  std::vector<eItem> asked;
  bool answer = true;
};

TEST_F(ItemTest, OnlyABodyPicksOneUpAndOnlyAsItEnters) {
  map.GetGroundAccess(1).SpawnItem(2, eItem::MoveSpeedUp);
  const Vec3 place = map.GetSpawnedItemTransforms(true).at(0)->Position();
  EXPECT_TRUE(map.CheckOnGround(1, place));

  answer = false;
  AddToucher("piece", place);
  Node& body = AddToucher("body", place);
  RunFrames(10);
  // Ten frames with two touchers give one question, and the refusal leaves the item in place.
  EXPECT_THAT(asked, ElementsAre(eItem::MoveSpeedUp));
  EXPECT_THAT(map.GetSpawnedItemTransforms(true), SizeIs(1));

  answer = true;
  WalkInAgain(body);
  EXPECT_THAT(map.GetSpawnedItemTransforms(true), IsEmpty());
  // With true the list leaves out the item that was taken; with false it still holds it.
  EXPECT_THAT(map.GetSpawnedItemTransforms(false), SizeIs(1));
}

TEST_F(ItemTest, AHamburgerCannotBeTakenUntilItHasLanded) {
  map.SpawnItem(eItem::BonusExtendWeaponHamburger, {2, 0, 1}, true);
  RunSeconds(0.9f);
  Node& body = AddToucher("body", {2, 0, 1});
  // The hamburger lands while the body is already there, which does not count as entering, so the
  // body has to walk in again.
  RunSeconds(0.4f);
  EXPECT_THAT(asked, IsEmpty());
  EXPECT_THAT(map.GetSpawnedItemTransforms(true).at(0)->Position(), IsNear(Vec3(2, 0, 1), 1e-3f));

  WalkInAgain(body);
  EXPECT_THAT(asked, SizeIs(1));
}

TEST_F(ItemTest, ClearingAPlatformSparesTheOtherItems) {
  map.GetGroundAccess(0).SpawnItem(0, eItem::Defence);
  map.GetGroundAccess(1).SpawnItem(99, eItem::Defence);
  map.SpawnItem(eItem::BonusExtendWeapon, kRight, true);
  const Engine::Ref<Node> stray = map.GetSpawnedItemTransformsOnPlatform(1, true).at(0);
  EXPECT_EQ(stray->Position(), kZero) << "a point that does not exist is the origin";

  map.ClearItem(1);
  EXPECT_FALSE(stray);
  // The item of platform 0 and the one spawned without a platform remain.
  EXPECT_THAT(map.GetSpawnedItemTransforms(false), SizeIs(2));
  map.ClearItem();
  RunSeconds(2);
  EXPECT_EQ(map.GetNode().Require("MapBG/Items/src").ChildCount(), 0);
}

}  // namespace
}  // namespace App::Layer::Game
