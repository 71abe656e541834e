// Holds the shipped tables against the real scenes: whatever they can put on the screen exists and has its
// place. WorldContentTest does the same for single grounds and the scenery.

#include "content/Content.h"
#include "data/GlobalModel.h"
#include "data/arena/CupData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/scene/LazyContent.h"
#include "layer/arena/GameWorld.h"
#include "layer/platform/PtPGameWorld.h"
#include "layer/platform/PtPLevelBuilder.h"
#include "map/PtPMap.h"
#include "map/breakable/BonusLevelBreakables.h"
#include "support/Files.h"
#include "support/TestRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using GlobalModel::AvatarListModel;

// The constructor's order matters: the remote values are written to the home folder first, then
// the helper starts and the values are cached, and GlobalModel is initialised last. The worlds are
// added by each test, which picks the one it needs.
class ShippedContent : public TestRun {
 protected:
  ShippedContent() {
    Content::Register();
    WriteServicesJson(Home(), R"({"remote": {"Bouns_v1": "own", "mapGimmick": "1", "booster": "1"}})");
    GameAnalyticsHelper::Init();
    GARemoteParamModel::CacheAll();
    GlobalModel::Init(/*totalPlayerLevelMode=*/true, /*abInt=*/0);
  }

  template <class World>
  World& AddWorld(std::string_view templateName) {
    // The world is initialised right after its template is instantiated, so tests receive it ready
    // for building levels or grounds.
    World& world = *Templates::Instantiate(templateName, Root()).Get<World>();
    world.Init();
    return world;
  }
  PtPGameWorld& AddPlatformWorld() { return AddWorld<PtPGameWorld>("Platform/GameWorld"); }
  GameWorld& AddArenaWorld() { return AddWorld<GameWorld>("Arena/GameWorld"); }
};

// Gimmicks and boosters go by the level that the save points to.
void MoveSaveTo(int totalStageIndex) {
  const auto [cup, stage] = GlobalModel::GetUserCupIndexAndStageIndexFromTotalStageIndex(totalStageIndex);
  GlobalModel::User().CupIndex = cup;
  GlobalModel::User().StageIndex = stage;
}

// Items and plants on the platform that they were placed for; gimmicks on some platform, as they keep no index.
void ExpectPropsOnTheirPlatforms(PtPGameWorld& world) {
  PtPMap& map = world.Map();
  for (int platform = 0; platform < world.PlatformLength(); ++platform) {
    for (const Node* item : map.GetSpawnedItemTransformsOnPlatform(platform, false)) {
      EXPECT_TRUE(world.GroundAt(platform).CheckOnGround(item->Position())) << item->Path();
    }
  }
  // Gimmicks, and items without a platform, cannot be matched to one ground, so every platform of
  // the level is tried and one hit is enough.
  const auto onSomePlatform = [&](Vec3 place) {
    for (int platform = 0; platform < world.PlatformLength(); ++platform) {
      if (world.GroundAt(platform).CheckOnGround(place)) return true;
    }
    return false;
  };
  for (const Node* gimmick : map.GetNode().Require("MapBG/Gimmick/src").Children()) {
    EXPECT_TRUE(onSomePlatform(gimmick->Position())) << gimmick->Path();
  }
  // Plants are looked up on the first platform only, so a plant that lies on a later one fails.
  for (const Node* plant : world.BonusLevelBreakables().GetNode().Require("src").Children()) {
    EXPECT_TRUE(world.GroundAt(0).CheckOnGround(plant->Position())) << plant->Path();
  }
  for (const Node* item : map.GetSpawnedItemTransformsOnPlatform(MapItem::kNoPlatform, false)) {
    EXPECT_TRUE(onSomePlatform(item->Position())) << item->Path();
  }
}

TEST_F(ShippedContent, EveryLevelOfTwoRoundsStartsWithEverybodyOnTheirPlatform) {
  PtPGameWorld& world = AddPlatformWorld();
  // The highest index plus one is the number of designs. With a highest index of 29 the loop would
  // run through levels 0 to 59, so the second half lies beyond the table and shows how levels
  // repeat.
  const int designed = GlobalModel::MultiPlatformLevelDesignModel().GetDesignMaxLevelIndex() + 1;
  for (int index = 0; index < 2 * designed; ++index) {
    SCOPED_TRACE(fmt::format("level {}", index));
    // The save has to point to the level before it is read and built. The one world is used again
    // for each level, so props left over from the level before would show up as misplaced.
    MoveSaveTo(index);
    PtPLevelBuilder::Build(world, PtPLevelBuilder::ReadLevel(world, index), PtPLevelBuilder::PlayerFromSave());
    RunFrames(1);

    EXPECT_TRUE(world.GroundAt(0).CheckOnGround(world.Actors().pc->GetNode().Position()));
    for (const Actor::NPCController* npc : world.Actors().npcs) {
      EXPECT_TRUE(world.GroundAt(npc->platformIndex).CheckOnGround(npc->GetNode().Position()));
    }
    ExpectPropsOnTheirPlatforms(world);
    // An unknown model, part or gimmick is reported there.
    ASSERT_THAT(TakeErrors(), IsEmpty());
  }
}

const std::string& GroundOf(const std::string& mapKey) { return GlobalModel::MapModel().GetMap(mapKey)->groundKey; }

// The cup is built with spawn point counts that come from the real map through these callbacks,
// which turn a map key into its ground key first. They hold the map by reference and take no copy.
Data::CupData BuildCup(int number, const Map& map) {
  return Data::CupData(
      number, 1, 1, 1, 1, GlobalModel::NpcRangeDataModel(), GlobalModel::BossRangeDataModel(), GlobalModel::MapModel(),
      [&](const std::string& key) { return map.GetNpcActorOddSpawnPointLength(GroundOf(key)); },
      [&](const std::string& key) { return map.GetNpcActorEvenSpawnPointLength(GroundOf(key)); },
      [&](eGroundSize size) { return map.GetGroundSpawnPointLength(size); });
}

void ExpectRoomFor(int opponents, const IGroundAccess& ground) {
  std::vector<Vec3> places = ground.GetNpcActorSpawnPoints(opponents);
  // A ground may offer more places than asked for, and all of them are checked. For 9 opponents at
  // least 12 places are tried: theirs, the player's and those of two allies.
  EXPECT_GE(std::ssize(places), opponents);
  places.push_back(ground.GetPcActorSpawnPoint());
  for (Vec3 offset : BattleWorld::FriendlyNpcRelativePos(2)) places.push_back(ground.GetPcActorSpawnPoint() + offset);
  for (Vec3 place : places) EXPECT_TRUE(ground.CheckOnGround(place)) << PrintToString(place);
}

TEST_F(ShippedContent, EveryCupOfALongRunFitsOnItsGrounds) {
  GameWorld& world = AddArenaWorld();
  Map& map = world.Map();
  // Fetched once and used for the whole run: it answers for whichever ground was created last, so
  // each check below comes after its CreateGround.
  IGroundAccess& ground = world.GroundAccess();
  for (int number = 0; number <= 50; ++number) {
    SCOPED_TRACE(fmt::format("cup {}", number));
    const Data::CupData cup = BuildCup(number, map);
    for (int stage = 0; stage < Data::CupData::WeakStageLength; ++stage) {
      map.CreateGround(GroundOf(cup.Map[stage]));
      ExpectRoomFor(cup.NpcLength[stage], ground);
      for (int point : cup.GimmickPositionIndex[stage]) {
        // Beyond the list a gimmick would stand at the world's origin, which is on the ground too.
        EXPECT_THAT(point, AllOf(Ge(0), Lt(map.GetGroundSpawnPointLength(cup.MapGroundStyle.size))));
        // A bumper stands in for whatever gimmick the cup would put there, since only the place is
        // being checked.
        const Gimmick* bumper = map.SpawnGimmick("Bumper", cup.MapGroundStyle.size, point);
        EXPECT_TRUE(ground.CheckOnGround(bumper->RootTransform()->Position())) << "point " << point;
      }
    }

    map.CreateGround(GroundOf(cup.BossMap));
    ExpectRoomFor(1, ground);
    // Walls must appear exactly when the cup names a pattern: none for None, and at least one for
    // any other.
    EXPECT_EQ(ground.SpawnGroundOutlineGimmick(cup.BossOutlineWallPattern).empty(),
              cup.BossOutlineWallPattern == eOutlineWallPattern::None);
    // Bumpers and boss walls pile up over the stages of a cup, so they are removed before the next
    // one.
    map.ClearGimmick();
  }
}

// A template that is itself hidden would give hidden copies; one whose parent shows would stand in the scene.
void ExpectHiddenShelvesOfShownTemplates(const Node& node) {
  static constexpr std::string_view kShelves[] = {"res", "Resource", "AvatarResource", "WeaponResource"};
  // Nodes with other names are only passed through. At a shelf the search stops, and just the
  // shelf itself and its direct children are checked, since deeper parts of a template may be
  // hidden on purpose.
  if (std::ranges::count(kShelves, node.Name()) == 0) {
    for (const Node* child : node.Children()) ExpectHiddenShelvesOfShownTemplates(*child);
    return;
  }
  EXPECT_FALSE(node.IsActiveSelf()) << node.Path();
  for (const Node* child : node.Children()) EXPECT_TRUE(child->IsActiveSelf()) << child->Path();
}

TEST_F(ShippedContent, TemplatesWaitUnderHiddenParents) {
  for (const char* world : {"Platform/GameWorld", "Arena/GameWorld"}) {
    ExpectHiddenShelvesOfShownTemplates(Templates::Instantiate(world, Root()));
  }
  ExpectHiddenShelvesOfShownTemplates(Scenes::Load("MainScene"));
}

// The events move these views, and take their cameras to be where the views are.
TEST_F(ShippedContent, FlownViewsStartHiddenWithTheirCamerasAtTheirOrigin) {
  // The world is deliberately not initialised here, so the views are seen as the template builds
  // them.
  const Node& views = Templates::Instantiate("Platform/GameWorld", Root()).Require("GameEnv");
  for (const char* name : {"HRViewV4", "MovePlatformView", "GameInView"}) {
    const Node& view = views.Require(name);
    const Node& camera = view.GetInChildren<Camera>()->GetNode();
    EXPECT_FALSE(view.IsActiveSelf()) << name;
    // Both sides are world values, so they agree only when the camera adds no offset or turn of
    // its own to the view.
    EXPECT_EQ(camera.Position(), view.Position()) << name;
    EXPECT_EQ(camera.Forward(), view.Forward()) << name;
  }
}

// Only the fighter's own body and pieces may hit or be hit.
void ExpectHarmlessModel(const Node& resource, const std::string& name) {
  Node* model = resource.Find(name);
  // A failed assertion leaves only this helper, so the calling loop goes on and reports the other
  // missing models as well.
  ASSERT_TRUE(model) << name;
  // The model is completed before the search, because colliders in content that is not there yet
  // would be missed. Inactive children count too, as they could be switched on later.
  EXPECT_FALSE(LazyContent::Complete(*model).GetInChildren<Collider>(/*includeInactive=*/true)) << name;
}

TEST_F(ShippedContent, EverySkinHasItsModels) {
  const Node& actors = AddPlatformWorld().GetNode().Require("Actors");
  for (const Data::ActorAvatarSetDef& skin : AvatarListModel().ActorAvatarDef) {
    ExpectHarmlessModel(actors.Require("AvatarResource"), skin.avatar);
  }
  for (const Data::WeaponAvatarSetDef& skin : AvatarListModel().WeaponAvatarDef) {
    // A weapon skin is made of three separate models, and each has to be on the shelf.
    for (const std::string& part : {skin.start, skin.src, skin.end}) {
      ExpectHarmlessModel(actors.Require("WeaponResource"), part);
    }
  }
}

}  // namespace
}  // namespace App::Layer::Game
