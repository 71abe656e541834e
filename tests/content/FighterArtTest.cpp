// Holds the catalogues and the rules' animation parameters against the fighters' models, clips and icons.

#include <set>

#include "actor/controller/ActorAnimator.h"
#include "actor/weapon/PCWeapon.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"
#include "content/fighters/Actors.h"
#include "content/fighters/Resources.h"
#include "content/fighters/rig/Choreography.h"
#include "content/fighters/rig/Skeleton.h"
#include "content/kit/Icons.h"
#include "data/GlobalModel.h"
#include "effect/rescue/PrisonGirlModelContainer.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRun.h"

namespace App::Content {
namespace {

using namespace Layer::Game;
using namespace Layer::Game::Actor;
using GlobalModel::AvatarListModel;
using MainState = ActorAnimator::eMainAnimationState;

int TrianglesOf(const Node& model) {
  int triangles = 0;
  for (const auto* renderer : model.GetAllInChildren<MeshRenderer>()) triangles += renderer->mesh->TriangleCount();
  return triangles;
}

// The end of a limb has no node of its own: it is the point one bone length below the lower bone's
// origin, carried into world space.
Vec3 EndOf(const Node& skin, const Skeleton::Limb& limb) {
  return skin.Require(limb.lower).TransformPoint(-kUp * Skeleton::kBoneLength);
}

// Models and weapon parts are built once per test under two inactive nodes and serve as templates.
// The nodes are made by the member initializers, so they exist when the constructor body fills
// them. GlobalModel is initialised before the builders run.
class FighterArt : public TestRun {
 protected:
  FighterArt() {
    GlobalModel::Init(/*totalPlayerLevelMode=*/true, /*abInt=*/0);
    BuildAvatarResource(_skins);
    BuildWeaponResource(_parts);
  }

  // The copy goes straight under the root, outside the inactive shelf, so it is active and its
  // animator runs while the template stays untouched.
  Node& Show(std::string_view model) { return _skins.Require(model).Clone(Root()); }

  // Runs the rules' side of the animation too.
  void Drive(ActorAnimator& driver, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver.Update();
      RunFrames(1);
    }
  }

  // Fails when the skin's hand and foot move as they did under an earlier call: a state is missing or doubled.
  void ExpectANewMotion(const Node& skin) {
    std::vector<int> trace;
    // Four samples, seven frames apart, of two limbs with three coordinates each make a trace of
    // 24 numbers over 28 frames.
    for (int sample = 0; sample < 4; ++sample) {
      RunFrames(7);
      for (const Skeleton::Limb& limb : {Skeleton::kRightArm, Skeleton::kLeftLeg}) {
        // Scaling by 50 and cutting off the fraction sorts places into cells of 0.02, so 0.53
        // becomes 26. Two motions must differ by more than tiny drifts to count as different.
        const glm::ivec3 place{EndOf(skin, limb) * 50.f};
        trace.insert(trace.end(), {place.x, place.y, place.z});
      }
    }
    // The insertion reports false when the same trace is already in the set. The set belongs to
    // the fixture, so motions are compared within one test and not across tests.
    EXPECT_TRUE(_traces.insert(trace).second);
  }

  Node& _skins = Root().AddChild("Skins").SetActive(false);
  Node& _parts = Root().AddChild("Parts").SetActive(false);
  std::set<std::vector<int>> _traces;
};

TEST_F(FighterArt, EveryCharacterHasAnIconAnAnimatorAndAModelWithinItsBudget) {
  for (const Data::ActorAvatarSetDef& row : AvatarListModel().ActorAvatarDef) {
    SCOPED_TRACE(row.avatarKey);
    const Node& model = _skins.Require(row.avatar);
    // A disabled row whose model is not a boss gets the small budget of 760 triangles; enabled
    // characters and bosses may use 1700.
    const bool comesInCrowds = !row.isEnable && !row.avatar.starts_with("boss_");
    EXPECT_TRUE(ActorIcons().Get(row.avatarKey));
    EXPECT_TRUE(model.Get<Animator>());

    EXPECT_LE(TrianglesOf(model), comesInCrowds ? 760 : 1700);
  }
}

TEST_F(FighterArt, EveryWeaponHasAnIconAndCheapPieces) {
  Node& node = Root().AddChild("weapon");
  BuildDisplayWeapon(node);
  PCWeapon& weapon = *node.Get<PCWeapon>();
  weapon.InitWeapon(-1);
  // The weapon is created once, from the first enemy row, so that it has pieces. The loop then
  // only changes their look, and counts the triangles after each change.
  weapon.Create(ENEMY_WEAPON::Load().data_list.front());

  for (const Data::WeaponAvatarSetDef& row : AvatarListModel().WeaponAvatarDef) {
    SCOPED_TRACE(row.avatarKey);
    EXPECT_TRUE(WeaponIcons().Get(row.avatarKey));
    PCWeaponAvatarUtil::ChangeAvatar(node, row.start, row.src, row.end, _parts);
    for (const auto& piece : weapon.Pieces()) EXPECT_LE(TrianglesOf(piece->GetNode()), 20);
  }
  for (const char* part : {"grass_01_start", "grass_01_src", "grass_01_end"}) EXPECT_TRUE(_parts.Find(part)) << part;
}

TEST_F(FighterArt, EveryStateThatTheRulesAskForMovesInItsOwnWay) {
  Node& skin = Show("stickman_blue");
  Animator& animator = *skin.Get<Animator>();
  // Each state gets a new driver, so nothing that an earlier driver remembers can hide a change of
  // state. The animator and the skin stay the same throughout.
  const auto restart = [&] {
    ActorAnimator driver;
    driver.SetCharAnim(&animator);
    return driver;
  };

  // The loop needs the enumerators to run without gaps from zero and DanceE4 to stay the last; a
  // state added after it would go untested.
  for (int state = 0; state <= static_cast<int>(MainState::DanceE4); ++state) {
    SCOPED_TRACE(state);
    ActorAnimator driver = restart();
    driver.SetMainState(static_cast<MainState>(state));
    ExpectANewMotion(skin);
    // Going back to idle gives the next state the same starting point, and shows that every state
    // can be left within one frame.
    driver.SetMainState(MainState::Idle);
    RunFrames(1);
    EXPECT_TRUE(animator.CurrentState() == AnimId("idle"));
  }

  using enum eAnimInGameSubState;
  for (eAnimInGameSubState pose : {Spear, Run, Stop, DoubleSword}) {
    ActorAnimator driver = restart();
    driver.SetMainState(MainState::InGame);
    driver.SetInGameSubState(pose, false);
    // These poses share the set of traces with the main states above, so a pose that merely
    // repeats one of those fails too.
    ExpectANewMotion(skin);
  }
}

TEST_F(FighterArt, AGesturePlaysToItsEndThoughTheRulesKeepAskingForTheStateBeneath) {
  const std::tuple<MainState, eTriggerState, AnimId> cases[] = {
      {MainState::Idle, eTriggerState::LevelUp, "level_up"},
      {MainState::Ready, eTriggerState::LevelUp, "level_up"},
      {MainState::InGame, eTriggerState::ThrowBoomerang, "throw_boomerang"},
  };
  for (const auto& [state, trigger, gesture] : cases) {
    Animator& animator = *Show("ninja").Get<Animator>();
    ActorAnimator driver;
    driver.SetCharAnim(&animator);
    driver.SetMainState(state);
    Drive(driver, 2);
    // The state beneath is read from the animator after two frames rather than listed in the
    // table, and is what must return after the gesture.
    const AnimId beneath = animator.CurrentState();

    driver.Trigger(trigger);
    Drive(driver, 8);
    EXPECT_TRUE(animator.CurrentState() == gesture);
    // The gesture must still play 8 frames after its trigger and be over by frame 28, although the
    // driver is updated before each of them.
    Drive(driver, 20);
    EXPECT_TRUE(animator.CurrentState() == beneath);
  }
}

TEST_F(FighterArt, APrizeHoldsItsPoseAndThenDancesOneOfFourDances) {
  for (int dance = 0; dance < 4; ++dance) {
    Node& skin = Show("hero");
    Animator& animator = *skin.Get<Animator>();
    animator.SetBool("pose_anim", true);
    animator.Play("pose");
    // With the speed at zero and pose_anim set, the pose has to hold even though the bonus flag
    // and the dance index are already in place. Only releasing both below lets the dance begin.
    animator.SetFloat("anim_speed", 0);
    animator.SetBool("is_bonus_anim", true);
    animator.SetInt("bonus_anim_index", dance);
    RunFrames(10);
    EXPECT_TRUE(animator.CurrentState() == AnimId("pose"));

    animator.SetBool("pose_anim", false);
    animator.SetFloat("anim_speed", 1);
    ExpectANewMotion(skin);
  }
}

TEST_F(FighterArt, APrisonerHasAMotionForEachOfHerStates) {
  Node& prisoners = Root().AddChild("Prisoners").SetActive(false);
  BuildPrisonerSkins(prisoners);
  // An assertion rather than an expectation, because the loop below clones the first child.
  ASSERT_EQ(prisoners.ChildCount(), 4);
  for (const char* state : PrisonGirlModelContainer::kAnimationStateNames) {
    SCOPED_TRACE(state);
    // A new copy for each state keeps the flag set for the previous one from mixing in.
    Node& skin = prisoners.Child(0).Clone(Root());
    skin.Get<Animator>()->SetBool(state, true);
    ExpectANewMotion(skin);
  }
}

TEST_F(FighterArt, FeetStayPlantedAndHandsFindTheirPlaces) {
  const Stance reaching = kRelaxed.Feet(0.12f).LeftHand(0.15f, 0.53f, 0.2f);
  Node& skin = Show("stickman_red");
  // The second stance only shifts the hips, sideways by 0.05 and down by 0.12, so the legs must
  // bend to keep the feet in place.
  skin.Get<Animator>()->SetClip(Cycle(1, {reaching, reaching.Hips(0.05f, -0.12f)}));
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    // How far the hips have moved from their rest place. The hand is expected to travel with them,
    // while the foot is checked against a fixed point in the world; both left-side targets have a
    // negative x.
    const Vec3 hips = skin.Require(Skeleton::kHips).Position() - Skeleton::kWaist;
    EXPECT_THAT(EndOf(skin, Skeleton::kLeftLeg), IsNear(Vec3(-0.12f, Skeleton::kAnkleHeight, 0), 0.005f));
    EXPECT_THAT(EndOf(skin, Skeleton::kLeftArm), IsNear(hips + Vec3(-0.15f, 0.53f, 0.2f), 0.005f));
  }
}

}  // namespace
}  // namespace App::Content
