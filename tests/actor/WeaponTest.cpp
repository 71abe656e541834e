/*
 * Builds weapons from strokes and shapes and checks the pieces, tips, colliders, skins and power
 * that result. The first and last point of a shape become the tips and the points between them the
 * pieces, so a shape of 12 points gives 10 pieces. The tests then recreate, break, clear or
 * release a weapon and look at what is kept. Clearing hides pieces, whereas releasing destroys
 * them, and the next shape has to work after either.
 */
#include "actor/DuelTest.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"

namespace App::Layer::Game::Actor {
namespace {

using WeaponTest = DuelTest;

// Numbers the pieces from 1, so the lists expected below are positions along the weapon and not
// indices.
std::vector<int> CollidingPieces(const PCWeapon& weapon) {
  std::vector<int> numbers;
  for (int i = 0; i < std::ssize(weapon.Pieces()); ++i) {
    if (weapon.Pieces()[i]->GetNode().Get<Collider>()->IsEnabled()) numbers.push_back(i + 1);
  }
  return numbers;
}

TEST_F(WeaponTest, AStrokeBecomesThatShapeWithItsTipsPointingOutwards) {
  duel->Spawn(Duel::Player());
  duel->actors.pc->CreateFromPosListXY({{1, 0, 0}, {0.9f, 0, 0}, {0.5f, 0.5f, 0}, {0.25f, 0.5f, 0}, {0.25f, 1, 0}});

  ASSERT_TRUE(duel->Ai().WeaponSet().IsCreatedAllWeapon());
  ASSERT_EQ(Weapon().Pieces().size(), 3u);
  // The stroke's middle point (0.5, 0.5) becomes the origin, lengths double, and y turns into -z.
  // The first point, (0.5, -0.5) from the middle, thus ends up at (1, 0, 1).
  EXPECT_THAT(Weapon().GetStart()->LocalPosition(), IsNear(Vec3(1, 0, 1), 1e-5f));
  EXPECT_THAT(Weapon().Pieces()[1]->GetNode().LocalPosition(), IsNear(kZero, 1e-5f));
  EXPECT_THAT(Weapon().GetEnd()->LocalPosition(), IsNear(Vec3(-0.5f, 0, -1), 1e-5f));
  // The farthest piece, not the farther tip: (0.9, 0) lies (0.4, -0.5) from the middle, which
  // gives (0.8, 0, 1).
  EXPECT_THAT(Weapon().far_point, IsNear(Vec3(0.8f, 0, 1), 1e-5f));
  EXPECT_THAT(Weapon().GetStart()->Right(), IsNear(kRight, 1e-4f));
  // The end tip's right axis points inwards, hence the minus sign.
  EXPECT_THAT(-Weapon().GetEnd()->Right(), IsNear(-kForward, 1e-4f));
}

TEST_F(WeaponTest, DegenerateStrokesDoNoHarmToAnyWeaponType) {
  const Vec3 middle{0.5f, 0.5f, 0};
  const std::vector<Vec3> strokes[] = {{}, {middle}, {middle, middle}, std::vector(40, middle)};
  // Every weapon type of the platforms, and then the arena's fighters.
  for (int type = 0; type <= static_cast<int>(eMultiWeaponType::BonusRotate) + 1; ++type) {
    const bool arena = type > static_cast<int>(eMultiWeaponType::BonusRotate);
    for (const auto& stroke : strokes) {
      SCOPED_TRACE(fmt::format("type {}, {} points", type, stroke.size()));
      ActorParam player = Duel::Player(arena ? eMultiWeaponType::RightRotate : static_cast<eMultiWeaponType>(type));
      ActorParam opponent = Duel::Opponent();
      player.isSwing = opponent.isSwing = !arena;
      duel->Spawn(player, {opponent});
      ASSERT_EQ(dynamic_cast<PtPAI_Target_MultiWeapon*>(&duel->Ai()) == nullptr, arena);
      // On one spot at the origin, every direction is zero too.
      duel->Fighter(0).GetNode().SetPosition(kZero);
      duel->Fighter(1).GetNode().SetPosition(kZero);
      WeaponShape shape;
      shape.CreateFromXY(stroke);
      duel->Fight(shape);
      RunFrames(8);

      // Two points are used up by the tips, so a weapon needs a third to have a piece at all.
      EXPECT_EQ(Weapon().IsCreated(), stroke.size() > 2);
      for (const auto* block : duel->GetNode().GetAllInChildren<WeaponBlock>()) {
        // Also catches NaN, because no comparison with it is true. One bad position, rotation or
        // scale on the way up to the root is enough to fail.
        ASSERT_LT(Length(block->GetNode().TransformPoint(kOne)), 20);
      }
    }
  }
}

TEST_F(WeaponTest, AShapeLongerThanTheInkIsThinnedOutAndKeepsItsEnds) {
  ActorParam player = Duel::Player();
  player.inkCount = 10;
  const WeaponShape shape = Duel::Wave(0.8f, 62);
  FightAlone(player, shape);
  // Builds the same shape a second time, so the child count below also shows that pieces don't
  // pile up.
  duel->Ai().CreateWeapon(shape);

  ASSERT_EQ(Weapon().Pieces().size(), 10u);
  // The three others are the two tips and the template from which pieces are made.
  EXPECT_EQ(Weapon().GetNode().ChildCount(), 10 + 3);
  EXPECT_EQ(Weapon().Pieces().front()->GetNode().LocalPosition(), shape.Point(1));
  // Points 0 and 61 are the tips, so 1 and 60 are the ends that thinning has to keep.
  EXPECT_EQ(Weapon().Pieces().back()->GetNode().LocalPosition(), shape.Point(60));
}

TEST_F(WeaponTest, ShapesAreReadFromJson) {
  const WeaponShape shape = WeaponShape::FromJson(R"({"pos_list": [1, 2, 0.5, -1, 9]})");
  // The numbers are read as x and z in turn, so five make two points and the odd 9 is dropped.
  ASSERT_EQ(shape.PointCount(), 2);
  EXPECT_EQ(shape.Point(1), Vec3(0.5f, 0, -1));
  EXPECT_ANY_THROW(WeaponShape::FromJson(R"({"pos_list": "none"})"));
  // Strictly greater, because the default is used as an index into this list.
  EXPECT_GT(std::ssize(ENEMY_WEAPON::Load().data_list), NPCController::OverrideWeaponIndexDefault);
}

TEST_F(WeaponTest, TheInkChangesOnlyWhileNoWeaponIsBuilt) {
  FightAlone();
  ActorParam better = Duel::Player();
  better.inkCount = 90;
  duel->Factory().ChangePcParamWithoutAvatar(better);
  // With weapons built, the change is refused and reported, and the limit stays at 60.
  EXPECT_EQ(TakeErrors().size(), 4u);
  EXPECT_EQ(Weapon().PointMax(), 60);

  duel->Ai().ClearWeapon();
  duel->Factory().ChangePcParamWithoutAvatar(better);
  duel->Ai().CreateWeapon(Duel::Wave(1, 92));
  // 92 points less the two tips just fill the new limit. Looking at index 3 shows that the change
  // reached more than the first weapon.
  EXPECT_EQ(Weapon(3).Pieces().size(), 90u);
}

TEST_F(WeaponTest, OnlyAShareOfThePiecesCollides) {
  duel->Spawn(Duel::Player());
  Weapon().CollistionPercent = 30;
  Weapon().Create(Duel::Wave(1, 12));
  // At 30 percent every third piece collides. With just three pieces one still does, so a short
  // weapon can hit too.
  EXPECT_THAT(CollidingPieces(Weapon()), ElementsAre(3, 6, 9));
  Weapon().Create(Duel::Wave(1, 5));
  EXPECT_THAT(CollidingPieces(Weapon()), ElementsAre(3));
  Weapon().SetIsEnableCollision(false);
  EXPECT_THAT(CollidingPieces(Weapon()), ElementsAre());
}

TEST_F(WeaponTest, PowerFollowsReachTypeRushAndSlowStart) {
  ActorParam player = Duel::Player(eMultiWeaponType::RightFunnel);
  player.power = 2;
  FightAlone(player, Bar(0.25f));
  Step();
  // The product is 1.35. A rush adds 20 to the first factor before the others apply, which makes
  // it 37.35.
  EXPECT_FLOAT_EQ(Weapon().GetPower(), 0.75f * 2 * 0.9f);
  EXPECT_FLOAT_EQ(Weapon().GetCriticalPower(), (8 + 1.5f) * 0.8f);
  duel->actors.pc->Rush();
  Step();
  EXPECT_FLOAT_EQ(Weapon().GetPower(), 20.75f * 2 * 0.9f);

  player.isPowerSlowStartMode = true;
  FightAlone(player, Bar(0.05f));
  Step(300);
  // After 300 steps the slow start still holds the power at 0.575 of its normal value.
  EXPECT_NEAR(Weapon().GetPower(), 0.6f * 2 * 0.9f * 0.575f, 1e-3f);
}

TEST_F(WeaponTest, ASkinReachesPresentAndFuturePiecesAndBlankNamesChangeNothing) {
  FightAlone(Duel::Player(), Bar(0.5f));
  const Node& parts = duel->GetNode().Require("Actors/WeaponResource");
  // Empty and blank names both leave the skin as it is, and the result says that nothing changed.
  EXPECT_FALSE(PCWeaponAvatarUtil::ChangeAvatar(Weapon().GetNode(), "", " ", "", parts));
  EXPECT_TRUE(PCWeaponAvatarUtil::ChangeAvatar(Weapon().GetNode(), "", "sf_red_src", "", parts));
  // The wave needs more pieces than the bar had, so some are created after the change of skin.
  Weapon().Create(Duel::Wave());

  EXPECT_EQ(Weapon().GetStart()->Child(0).Name(), "sf_blue_start(Clone)");
  for (const auto& piece : Weapon().Pieces()) {
    // Exactly one child means that the new skin replaced the old one instead of being added to it.
    ASSERT_EQ(piece->GetNode().ChildCount(), 1);
    EXPECT_EQ(piece->GetNode().Child(0).Name(), "sf_red_src(Clone)");
  }
}

TEST_F(WeaponTest, BrokenPiecesFlyUntilTheWeaponIsCleared) {
  FightAlone();
  // A pause keeps the fighter in place, so the distance below is the piece's own flight, which
  // goes on regardless.
  duel->Fighter().Pause(true);
  const Node& piece = Weapon().Pieces().front()->GetNode();
  const Vec3 start = piece.Position();
  Weapon().Anim_Break(true, kRight);
  Step(60);
  EXPECT_NEAR(Distance(piece.Position(), start), std::sqrt(3.f), 1e-3f);
  // A broken weapon offers no tips until it is built again.
  EXPECT_EQ(Weapon().GetStart(), nullptr);

  duel->Ai().ClearWeapon();
  const Vec3 end = piece.Position();
  Step();
  EXPECT_EQ(piece.Position(), end);
  // The reference is still valid here because clearing only switches the piece off.
  EXPECT_FALSE(piece.IsActiveSelf());
}

TEST_F(WeaponTest, ReleasedPiecesAreDestroyedAndTheNextShapeBuildsThemAgain) {
  const WeaponShape shape = Duel::Wave(1, 12);
  FightAlone(Duel::Player(), shape);
  const Ref<Node> piece = Weapon().Pieces().front()->GetNode();
  const Vec3 place = piece->LocalPosition();
  // Releasing in the middle of a break is the hard case: nothing of the flight may carry over into
  // the rebuilt pieces.
  Weapon().Anim_Break(true, kRight);

  duel->Ai().WeaponSet().ReleaseAllPieces();
  for (const auto& weapon : duel->Ai().WeaponSet().PCWeapons()) {
    EXPECT_FALSE(weapon->IsCreated());
    EXPECT_EQ(weapon->GetNode().ChildCount(), 3) << "only the tips and the template are left";
  }
  // The pieces left the weapon at once, but their destruction is checked only after a frame has
  // run. The ref then reads as null.
  RunFrames(1);
  EXPECT_EQ(piece.Get(), nullptr);

  duel->Ai().CreateWeapon(shape);
  ASSERT_EQ(Weapon().Pieces().size(), 10u);
  EXPECT_EQ(Weapon().Pieces().front()->GetNode().LocalPosition(), place);
  EXPECT_TRUE(Weapon().Pieces().front()->GetNode().IsActiveSelf());
  EXPECT_NE(Weapon().GetStart(), nullptr);
}

}  // namespace
}  // namespace App::Layer::Game::Actor
