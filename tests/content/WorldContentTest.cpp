// Holds the shipped tables against the maps: what they name exists, and what they place lies on the ground.

#include "content/world/MowingField.h"
#include "data/GlobalModel.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "foundation/scene/Layers.h"
#include "layer/world/BattleWorld.h"
#include "map/MapRun.h"
#include "map/breakable/BonusLevelBreakableItems.h"
#include "ui/battle/result/AreaSpriteUtil.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using WorldContent = MapRun;

// Half the distance that two fighters must keep from each other at the start, and the size of the
// ring checked around each of them.
constexpr float kBodyRadius = 0.2f;
constexpr float kGimmickRadius = 0.38f;

// Checks eight points on a circle around the place, 45 degrees apart, so a place too close to the
// rim fails even if its centre is on the ground. The assertion ends the helper at the first bad
// point, which gives one report per place.
void ExpectOnGround(const IGroundAccess& ground, Vec3 place, float radius) {
  for (int step = 0; step < 8; ++step) {
    const Vec3 edge = place + AngleAxis(45.f * step, kUp) * kForward * radius;
    ASSERT_TRUE(ground.CheckOnGround(edge)) << *ground.GetGroundKey() << " at " << PrintToString(place);
  }
}

// The opponents, the player and the two allies beside the player.
std::vector<Vec3> StartingPlaces(const IGroundAccess& ground, int opponents) {
  std::vector<Vec3> places = ground.GetNpcActorSpawnPoints(opponents);
  const Vec3 player = ground.GetPcActorSpawnPoint();
  places.push_back(player);
  for (Vec3 offset : BattleWorld::FriendlyNpcRelativePos(2)) places.push_back(player + offset);
  return places;
}

void ExpectRoomForEverybody(PtPMap& map, const std::string& groundName) {
  // Grounds and items of the previous call are removed first, so the new ground is the only one
  // and the items counted below are its own.
  map.DestroyAllGrounds();
  map.ClearItem();
  IGroundAccess& ground = *map.CreateGround({groundName}).front();

  // One odd and one even crowd, as the two may be laid out differently.
  for (int crowd : {9, 10}) {
    ASSERT_THAT(ground.GetNpcActorSpawnPoints(crowd), SizeIs(crowd));
    const std::vector<Vec3> places = StartingPlaces(ground, crowd);
    for (Vec3 place : places) {
      ExpectOnGround(ground, place, kBodyRadius);
      const auto overlaps = [&](Vec3 other) { return Distance(place, other) < 2 * kBodyRadius; };
      // Each place is also compared with itself, at distance zero, so a count of one means that
      // nobody else stands within 0.4.
      EXPECT_EQ(std::ranges::count_if(places, overlaps), 1) << groundName << " at " << PrintToString(place);
    }
  }
  // A lone ally may stand elsewhere than either of a pair, so that place is checked on its own.
  ExpectOnGround(ground, ground.GetPcActorSpawnPoint() + BattleWorld::FriendlyNpcRelativePos(1).front(), kBodyRadius);

  ASSERT_EQ(ground.GetGroundSpawnPointLength(), 6);
  // Every point is filled, so the loop below sees an item at each of the six places and checks the
  // wider gimmick radius there.
  for (int point = 0; point < 6; ++point) ground.SpawnItem(point, eItem::Defence);
  for (const Node* item : ground.GetSpawnedItemTransformsOnPlatform(false)) {
    ExpectOnGround(ground, item->Position(), kGimmickRadius);
  }
}

// A fighter that touches a gimmick can only move along it: one that started inside would be trapped.
void ExpectNobodyStartsInAGimmick(IGroundAccess& ground) {
  // All points are occupied at once, which is the worst case for the fighters. The gimmicks are
  // left standing for the caller to clear.
  for (int point = 0; point < ground.GetGroundSpawnPointLength(); ++point) ground.SpawnGimmick("Bumper", point);
  for (int crowd : {9, 10}) {
    for (Vec3 place : StartingPlaces(ground, crowd)) {
      // The mask limits the search to the gimmick layer, so the ground under the fighter is not
      // counted as an overlap.
      EXPECT_THAT(Physics::OverlapSphere(place, kBodyRadius, MaskOf(Layers::Gimmick)), IsEmpty())
          << *ground.GetGroundKey() << " at " << PrintToString(place);
    }
  }
}

TEST_F(WorldContent, EveryShapeAndSizeHoldsItsFightersItemsAndWalls) {
  PtPMap& map = AddPlatformMap();
  for (char shape = 'A'; shape <= 'I'; ++shape) {
    for (char size : {'s', 'm', 'l'}) {
      ExpectRoomForEverybody(map, fmt::format("ground_{}_02_{}_bonus", shape, size));
      // The plain ground comes second because each call destroys the ground before it. The walls
      // and gimmicks below are therefore tried on the plain one.
      ExpectRoomForEverybody(map, fmt::format("ground_{}_02_{}", shape, size));
      for (auto pattern : {eOutlineWallPattern::TopBottom, eOutlineWallPattern::RightLeft}) {
        for (const Gimmick* wall : map.SpawnGroundOutlineGimmick(0, pattern)) {
          ExpectOnGround(map.GetGroundAccess(0), wall->RootTransform()->Position(), 0.16f);
        }
      }
      ExpectNobodyStartsInAGimmick(map.GetGroundAccess(0));
      // Walls and bumpers have to go before the next size, or they would stand among its fighters.
      map.ClearGimmick();
    }
  }
}

void ExpectMowable(const LevelData& level, const IGroundAccess& lawn, const Node& plants) {
  // An unknown layout name gives null, and the assertion then ends the helper before the cells are
  // read.
  const BonusLevelData* layout = GlobalModel::BonusLevelDataModel().TryGetBonusLevelData(level.BonusLevelBreakableName);
  ASSERT_TRUE(layout);
  for (const auto& [value, x, z] : layout->PositionCells) {
    // A cell names either a plant with a template in the field or one of the extend items, which
    // need no plant of that name.
    EXPECT_TRUE(plants.Find(value) || BonusLevelBreakable::BonusLevelBreakableItems::IsExtendItem(value)) << value;
    // Cell coordinates are used as world coordinates, without any offset for the lawn.
    ExpectOnGround(lawn, {x, 0, z}, kBodyRadius);
    EXPECT_GT(Distance({x, 0, z}, lawn.GetPcActorSpawnPoint()), 0.85f) << "the blade would cut it before play starts";
  }
}

TEST_F(WorldContent, EveryLevelFindsItsGroundsSceneryAndPlants) {
  PtPMap& map = AddPlatformMap();
  const Node& plants = Build(Root(), "field", Content::BuildMowingField).Require("res");
  for (int preset = 0; preset < 4; ++preset) {
    // Each preset initialises the models anew, so the designs are fetched again afterwards and not
    // kept from the preset before.
    GlobalModel::Init(true, preset);
    const auto& designs = GlobalModel::MultiPlatformLevelDesignModel();
    for (int index = 0; index <= designs.GetDesignMaxLevelIndex(); ++index) {
      SCOPED_TRACE(fmt::format("preset {}, level {}", preset, index));
      // A level that cannot be built makes value() throw, which fails the test at once.
      const LevelData level = LevelData::BuildLevelData(index, designs, map).value();
      // The design is declared in the condition so that both branches can use it. A level with a
      // background must take its colour from the design; one without must have no style and must
      // name its own sky and sea.
      if (const auto& design = *designs.TryGetDesign(index); level.BgInfo) {
        EXPECT_EQ(level.BgInfo->Color, design.MapColor);
      } else {
        EXPECT_EQ(design.MapStyle, "") << "a style without a background";
        EXPECT_NE(level.SkyName, "");
        EXPECT_NE(level.SeaName, "");
      }
      EXPECT_TRUE(Sprite::Exists("icons/area/" + UI::AreaSpriteUtil::BuildSpName(level)));

      const std::vector<std::string> names = LevelDataUtil::GetGroundNames(level);
      map.DestroyAllGrounds();
      map.CreateGround(names);
      for (int platform = 0; platform < std::ssize(names); ++platform) {
        // The grounds must come out in the order of their names, because the gimmicks below are
        // matched to them by platform index.
        EXPECT_EQ(map.GetGroundKey(platform), names[platform]);
        // A point beyond the list would put the gimmick at the world's origin, which is on another platform.
        const int points = map.GetGroundAccess(platform).GetGroundSpawnPointLength();
        for (const LevelData::PlatformGimmick& gimmick : level.PlatformDataArray[platform].Gimmicks) {
          EXPECT_THAT(gimmick.PositionIndex, AllOf(Ge(0), Lt(points))) << "platform " << platform;
        }
      }
      // The plants of a bonus level all belong to the first platform.
      if (level.IsBonusLevelBreakable) ExpectMowable(level, map.GetGroundAccess(0), plants);
    }
  }
}

TEST_F(WorldContent, EveryArenaMapHasItsPartsAndItsIcon) {
  const Node& parts = AddArenaMap().GetNode().Require("MapBG");
  GlobalModel::Init(false, 0);
  for (const Data::MapData& row : GlobalModel::MapModel().MapDataDef) {
    SCOPED_TRACE(row.mapKey);
    // A row names its ground, sky and sea separately, so each is looked up in its own folder of
    // the map; the icon goes by the map's key.
    EXPECT_TRUE(parts.Find("Ground/" + row.groundKey));
    EXPECT_TRUE(parts.Find("Sky/" + row.skyKey));
    EXPECT_TRUE(parts.Find("Sea/" + row.seaKey));
    EXPECT_TRUE(Sprite::Exists("icons/map/" + row.mapKey));
  }
}

TEST_F(WorldContent, EveryGimmickAndItemHasATemplate) {
  Map& map = AddArenaMap();
  for (std::string family : {"Bumper", "Vault"}) {
    for (const char* color : {"", "_brown", "_green", "_orange", "_blue", "_red", "_yellow"}) {
      // The name is checked first, and && keeps an unknown one from being spawned. Two families
      // with seven endings, the empty one included, make 14 gimmicks.
      EXPECT_TRUE(map.ContainsGimmickFunctions(family + color) && map.SpawnGimmick(family + color, kZero, {}));
    }
  }
  // This needs the item values to run from zero without gaps. One of each kind is spawned at the
  // same place, so a kind that yields no item leaves the count below short.
  for (int item = 0; item < ItemKindCount; ++item) map.SpawnItem(static_cast<eItem>(item), kZero);
  EXPECT_THAT(map.GetSpawnedItemTransforms(true), SizeIs(ItemKindCount));
}

}  // namespace
}  // namespace App::Layer::Game
