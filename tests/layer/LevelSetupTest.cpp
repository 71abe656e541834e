/*
 * Checks how a level is furnished and populated: boosters, gimmicks and skins on a FakeGround,
 * then whole platform levels in a real game world. The level to set up is taken from the player's
 * save, so the tests move the save with GoTo before they spawn anything. PlatformLevelTest adds
 * the world and builds the first level that fits a condition; its tests build several levels in
 * the same world, which also shows that a new build replaces the old one.
 */
#include <set>

#include "content/Content.h"
#include "content/world/BattleWorlds.h"
#include "data/GlobalModel.h"
#include "effect/rescue/GirlInPrison.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "layer/FakeGround.h"
#include "layer/StageSetup.h"
#include "layer/platform/PtPGameWorld.h"
#include "layer/platform/PtPLevelBuilder.h"
#include "map/breakable/BonusLevelBreakables.h"
#include "support/Files.h"
#include "support/TestRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using Actor::ActorParam;
using GlobalModel::Settings;
using GlobalModel::User;

// With gimmicks and boosters switched on.
class StageSetupTest : public TestRun {
 protected:
  StageSetupTest() {
    // The settings have to be on disk before GameAnalyticsHelper::Init, since the switches for
    // gimmicks and boosters come from there.
    WriteServicesJson(Home(), R"({"remote": {"Bouns_v1": "custom", "mapGimmick": "1", "booster": "1"}})");
    GameAnalyticsHelper::Init();
    GlobalModel::Init(true, 0);
  }

  static void GoTo(int level) {
    // Levels are counted in one row from 0, while the save keeps a cup and a stage within it.
    const auto [cup, stage] = GlobalModel::GetUserCupIndexAndStageIndexFromTotalStageIndex(level);
    User().CupIndex = cup;
    User().StageIndex = stage;
  }
  static std::vector<std::pair<int, eItem>> Boosters(const std::vector<int>& takenPoints) {
    FakeGround ground;
    StageSetup::SpawnRandomEfficacyItemForCurrentMap(ground, takenPoints);
    return ground.spawnedItems;
  }
};

TEST_F(StageSetupTest, BoostersBeginWithAFixedPair) {
  GoTo(Settings().boosterSpawnStartLevel - 1);
  EXPECT_THAT(Boosters({}), IsEmpty());
  GoTo(Settings().boosterSpawnStartLevel);
  // Point 0 is passed as taken and is used nevertheless: the pair of the first booster level has
  // fixed places.
  EXPECT_THAT(Boosters({0}), ElementsAre(Pair(0, eItem::Defence), Pair(2, eItem::MoveSpeedUp)));
}

TEST_F(StageSetupTest, LaterBoostersAreOneForSureAndShareNeitherKindNorPoint) {
  constexpr int kGrounds = 1000;
  GoTo(Settings().boosterSpawnStartLevel + 1);
  size_t total = 0;
  for (int i = 0; i < kGrounds; ++i) {
    // Starting with the taken points makes one check do for both rules: the insert fails for a
    // point that was taken as well as for one used twice.
    std::set<int> points{1, 3};
    std::set<eItem> kinds;
    for (const auto& [point, kind] : Boosters({1, 3}))
      ASSERT_TRUE(points.insert(point).second && kinds.insert(kind).second);
    ASSERT_THAT(kinds, Not(IsEmpty()));
    // Kinds do not repeat, so their number is the number of boosters on this ground.
    total += kinds.size();
  }
  // One booster is certain, and the others add 0.75 on average. The sampling needs a margin, here
  // 0.08 over 1000 grounds.
  EXPECT_NEAR(static_cast<double>(total) / kGrounds, 1.75, 0.08);
}

TEST_F(StageSetupTest, GimmicksStandOutFromTheirGround) {
  FakeGround ground;
  StageSetup::SpawnGimmick(ground, eMapGimmick::Bumper, eMapColor::green, 0);
  StageSetup::SpawnGimmick(ground, eMapGimmick::None, eMapColor::red, 1);
  StageSetup::SpawnGimmick(ground, eMapGimmick::Vault, eMapColor::yelow, 2);
  StageSetup::SpawnGimmick(ground, eMapGimmick::Vault, eMapColor::gray, 3);
  // Four calls give three names, since None spawns nothing. The colour of the ground picks a
  // contrasting variant, green to brown and yelow to blue, while gray leaves the name without a
  // suffix.
  EXPECT_THAT(ground.spawnedGimmicks, ElementsAre("Bumper_brown", "Vault_blue", "Vault"));
}

TEST_F(StageSetupTest, AnUnknownSkinIsTheDefault) {
  EXPECT_EQ(StageSetup::Skin("nobody").avatarKey, Settings().defaultAvatar);
  EXPECT_EQ(StageSetup::WeaponSkin("nothing").avatarKey, Settings().defaultWeaponAvatar);
}

class PlatformLevelTest : public StageSetupTest {
 protected:
  PlatformLevelTest() {
    // The content has to be registered before the world is built from it, and Init follows once
    // the world exists.
    Content::Register();
    world = Build(Root(), "GameWorld", Content::BuildPlatformWorld).Get<PtPGameWorld>();
    world->Init();
  }

  LevelData Read(int level) const { return PtPLevelBuilder::ReadLevel(*world, level); }
  // Searches upwards from level 0 without a limit, so the condition must hold for some level or
  // the search does not end. The save is moved to the level found before the world is built.
  LevelData BuildFirst(std::predicate<const LevelData&> auto suits) const {
    int level = 0;
    while (!suits(Read(level))) ++level;
    GoTo(level);
    PtPLevelBuilder::Build(*world, Read(level), PtPLevelBuilder::PlayerFromSave());
    return Read(level);
  }

  Engine::Ref<PtPGameWorld> world;
};

TEST_F(PlatformLevelTest, TheAreaListIsTheWholeAreaAndTheFirstLevelOfTheNext) {
  // Well into the levels that loop.
  for (int first = 0, next = 0; first < 80; first = next) {
    // If an area held levels 0 to 2, the list for each of these three would be 0, 1, 2, 3: the
    // whole area, wherever in it the player is, and one level beyond.
    std::vector<int> expected;
    while (Read(next).AreaId == Read(first).AreaId) expected.push_back(next++);
    expected.push_back(next);
    for (int level = first; level < next; ++level) {
      std::vector<int> listed;
      for (const LevelData& entry : PtPLevelBuilder::GetLevelListForProgress(*world, level))
        listed.push_back(entry.Level);
      EXPECT_EQ(listed, expected) << level;
    }
  }
}

TEST_F(PlatformLevelTest, AlliesGrowWithThePlayersTotalLevel) {
  for (int totalLevel : {1, 20}) {
    // Set before the build, because the player's values, and through them the ally's, are worked
    // out from the save.
    User().TotalUserLevel = totalLevel;
    BuildFirst([](const LevelData&) { return true; });
    const Actor::NPCController& ally = *world->Actors().npcs.back();
    ASSERT_TRUE(ally.isFriendly);
    // friendNpcPercent is in hundredths, so the left side is multiplied by 100 instead of dividing
    // the right: at 80 percent an ally would turn at 0.8 of the player's speed.
    EXPECT_FLOAT_EQ(ally.AITarget()->WeaponSet().GetWeapon(0)->WeaponParam.rot_speed * 100,
                    PtPLevelBuilder::PlayerFromSave().rot_speed * Settings().friendNpcPercent);
  }
}

TEST_F(PlatformLevelTest, EverybodyStartsOnTheirOwnPlatformAndThePrisonerOnTheLast) {
  const LevelData level = BuildFirst([](const LevelData& level) { return level.PlatformLength() == 4; });
  std::vector<int> standing(4);
  for (const Actor::NPCController* npc : world->Actors().npcs) {
    EXPECT_TRUE(world->GroundAt(npc->platformIndex).CheckOnGround(npc->GetNode().Position()));
    // Allies must stand on solid ground too, but they are left out of the count, since EnemyLength
    // covers only opponents.
    if (!npc->isFriendly) ++standing[npc->platformIndex];
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(standing[i], level.PlatformDataArray[i].EnemyLength());
  EXPECT_TRUE(world->GroundAt(3).CheckOnGround(world->GirlInPrison()->GetNode().Position()));

  world->ChangeFriendCount(1, false);
  // The records of the allies come last. With one friend the first of the two stays enabled, and
  // the other is switched off along with its node.
  EXPECT_THAT(world->NpcLiveInfos().last(2),
              ElementsAre(Field(&NpcLiveInfo::isEnable, true), Field(&NpcLiveInfo::isEnable, false)));
  EXPECT_FALSE(world->Actors().npcs.back()->GetNode().IsActiveSelf());
}

TEST_F(PlatformLevelTest, AFieldToMowReplacesOpponentsAndPrisonerForOneLevel) {
  BuildFirst([](const LevelData& level) { return level.IsBonusLevelBreakable; });
  EXPECT_GT(world->BonusLevelBreakables().GetObjectCount(), 0);
  EXPECT_THAT(world->Actors().npcs, SizeIs(2));
  EXPECT_FALSE(world->GirlInPrison()->GetNode().IsActiveSelf());

  // Built over the bonus level in the same world, so the breakables have to be cleared away and
  // the prisoner switched on again.
  BuildFirst([](const LevelData& level) { return !level.IsBonusLevelBreakable; });
  EXPECT_EQ(world->BonusLevelBreakables().GetObjectCount(), 0);
  EXPECT_TRUE(world->GirlInPrison()->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace App::Layer::Game
