// How the arena builds each stage of a cup, with gimmicks and boosters on.
#include <algorithm>

#include "layer/arena/GameWorld.h"
#include "play/FlowRun.h"

namespace {

using namespace testing;
using namespace App;
using App::Layer::Game::GameWorld;

// Rebuilds stages within one running game and takes a snapshot of what was built, so that the
// tests can compare stages without playing them.
class ArenaStage : public FlowRun {
 protected:
  struct Stage {
    std::string ground;
    // These point into the current world. The tests read them before the next Build and carry only
    // copied values past it.
    std::vector<const Layer::Game::Actor::NPCController*> opponents;
    int alliesShown = 0;
    std::vector<std::string> gimmicks;  // the names of their templates
  };

  void SetUp() override {
    Json services = Arena();
    // Merges nested objects too, so the arena's remote values stay beside the example's. A plain
    // update would replace the whole "remote" member.
    services.merge_patch(Example("gimmicks-and-boosters"));
    Start({.services = services});
    Until(Mode::Home);
  }

  // Builds the stage as the home screen does after a level.
  static Stage Build(int cup, int stage) {
    // Both indices must be written before the restart, which builds the stage from them.
    GlobalModel::User().CupIndex = cup;
    GlobalModel::User().StageIndex = stage;
    Layer().RestartFromSave();
    return Current();
  }
  static Stage Current() {
    // Throws if the current world is not the arena's, so a wrong setup shows up here.
    auto& world = dynamic_cast<GameWorld&>(Layer().World());
    Stage built{.ground = world.Map().currentGroundKey};
    for (const Layer::Game::NpcLiveInfo& info : world.NpcLiveInfos()) {
      if (!info.npc->isFriendly) built.opponents.push_back(info.npc);
      if (info.npc->isFriendly && info.isEnable) ++built.alliesShown;
    }
    for (const Node* gimmick : world.Map().GetNode().Require("MapBG/Gimmick/src").Children()) {
      // Cuts the suffix of a copied node: "Vault(Clone)" becomes "Vault". A name without a
      // parenthesis is kept whole, since substr then runs to the end.
      built.gimmicks.push_back(gimmick->Name().substr(0, gimmick->Name().find('(')));
    }
    return built;
  }
  static bool HasPushers(const Stage& stage) {
    return std::ranges::any_of(stage.gimmicks, [](const std::string& name) {
      return name.starts_with("Vault") || name.starts_with("Bumper");
    });
  }
  static float Power(const Layer::Game::Actor::BaseCharController& fighter) {
    return fighter.AITarget()->WeaponSet().GetWeapon(0)->WeaponParam.power;
  }
  // The free allies grow with the crowd, up to two. If the setting were 3, two opponents would
  // bring none, three would bring one, and four or more would bring two.
  static int DefaultAllies(int opponents) {
    return std::clamp(opponents + 1 - Settings().friendNpcSpawnMinEnemyCount, 0, 2);
  }
};

TEST_F(ArenaStage, ACupHasOneMapForItsStagesAndABossAloneOnAnotherWithAtMostWalls) {
  // Collected over all cups and checked at the end. Otherwise the checks on gimmicks would also
  // pass if none were ever built.
  bool sawPushers = false, sawWalls = false;
  for (int cup = 0; cup < 6; ++cup) {
    SCOPED_TRACE(cup);
    const Stage first = Build(cup, 0);
    for (int stage = 0; stage < 3; ++stage) {
      const Stage built = stage == 0 ? first : Build(cup, stage);
      EXPECT_EQ(built.ground, first.ground) << stage;
      EXPECT_THAT(built.opponents, Each(Field(&Layer::Game::Actor::NPCController::isBoss, false)));
      EXPECT_EQ(built.alliesShown, DefaultAllies(std::ssize(built.opponents)));
      // Gimmicks come with the ninth level.
      if (cup < 2) {
        // Cups 0 and 1 hold levels 1 to 8, at four stages a cup.
        EXPECT_THAT(built.gimmicks, IsEmpty());
      }
      sawPushers |= HasPushers(built);
    }
    const Stage boss = Build(cup, 3);
    EXPECT_NE(boss.ground, first.ground);
    ASSERT_THAT(boss.opponents, SizeIs(1));
    EXPECT_TRUE(boss.opponents[0]->isBoss);
    EXPECT_EQ(boss.alliesShown, 0);
    EXPECT_FALSE(HasPushers(boss));
    sawWalls |= cup >= 2 && !boss.gimmicks.empty();
  }
  EXPECT_TRUE(sawPushers && sawWalls);
}

TEST_F(ArenaStage, ALevelUpInTheMiddleOfACupStrengthensOnlyThePlayer) {
  const Stage before = Build(1, 1);
  std::vector<float> opponents;
  // The powers are copied now, because the same stage is built anew below.
  for (const auto* npc : before.opponents) opponents.push_back(Power(*npc));
  const float player = Layer().PcParam().power;

  GlobalModel::User().PowerLevel += 5;
  const Stage after = Build(1, 1);
  EXPECT_GT(Layer().PcParam().power, player);
  std::vector<float> unchanged;
  for (const auto* npc : after.opponents) unchanged.push_back(Power(*npc));
  EXPECT_EQ(unchanged, opponents);
}

TEST_F(ArenaStage, TheFirstBuildShowsTheFreeAlliesToo) {
  int cup = 0;
  while (DefaultAllies(std::ssize(Build(cup, 0).opponents)) == 0) ASSERT_LT(++cup, 12);
  // Reads the stage that the loop's last Build left standing, the first one with a free ally.
  const int allies = Current().alliesShown;

  Json services = Arena();
  services.merge_patch(Example("gimmicks-and-boosters"));
  // Four stages a cup make this stage 0 of the same cup: cup 3 gives level 12, which At splits
  // into 3 and 0 again.
  Start({.services = services, .save = At(cup * 4)});
  Until(Mode::Home);
  EXPECT_EQ(Current().alliesShown, allies);
}

}  // namespace
