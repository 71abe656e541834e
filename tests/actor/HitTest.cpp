/*
 * Touches weapon blocks by hand and measures the push that their owners receive. OnHit only
 * reports a contact; the frame that Push runs afterwards settles all reported contacts together,
 * so blocks passed in one call compete within one step. The owners are stubs that record pushes
 * and count landed blows. Only the last test lets colliders report the contacts.
 */
#include "actor/DuelTest.h"
#include "foundation/scene/Layers.h"

namespace App::Layer::Game::Actor {
namespace {

struct Owner : WeaponBlockIF {
  float GetPower() const override { return power; }
  float GetCriticalPoer() const override { return 9; }
  float GetDefence() const override { return defence; }
  Vec3 GetPos() const override { return position; }
  // The struck side lands here and the striking side in DoesKnockBack, so one hit shows up in both
  // owners.
  void KnockBack(Vec3 v, Vec3, bool, std::optional<float>) override { pushes.push_back(v); }
  void DoesKnockBack(Vec3, Vec3, bool, std::optional<float>) override { ++landed; }

  float power = 3;
  float defence = 1;
  Vec3 position{2, 0, 0};
  std::vector<Vec3> pushes;
  int landed = 0;
};

class HitTest : public TestRun {
 protected:
  template <class Block>
  Block& Add(Owner& owner, int id) {
    Block& block = Root().AddChild("block").Add<Block>();
    block.parent = owner;
    block.weapon_id = id;
    return block;
  }
  // The one push that the victim takes from these contacts, or zero.
  Vec3 Push(WeaponBlock& struck, std::initializer_list<const WeaponBlock*> attackers) {
    for (const WeaponBlock* block : attackers) struck.OnHit(block->GetNode());
    RunFrames(1);
    EXPECT_LE(victim.pushes.size(), 1u);
    // Empties the log, so that the next call sees just its own push.
    const auto pushes = std::exchange(victim.pushes, {});
    return pushes.empty() ? kZero : pushes.front();
  }

  // Declared before the blocks, whose initializers already refer to both owners.
  Owner victim, attacker;
  WeaponBlock& body = Add<BodyBlock>(victim, 0);
  WeaponBlock& guard = Add<WeaponBlock>(victim, 0);
  WeaponBlock& tip = Add<WeaponAttack>(attacker, 1);
  WeaponBlock& piece = Add<WeaponBlock>(attacker, 1);
};

TEST_F(HitTest, TheForceDependsOnWhatTouchesWhat) {
  // A tip on a body uses critical power, 9 - 1 = 8. On a weapon it uses ordinary power, 3 - 1 = 2,
  // and a plain piece on a body gives a quarter of that.
  EXPECT_NEAR(Length(Push(body, {&tip})), 8, 1e-4f);
  EXPECT_NEAR(Length(Push(guard, {&tip})), 2, 1e-4f);
  EXPECT_NEAR(Length(Push(body, {&piece})), 0.5f, 1e-4f);
  attacker.power = 1.1f;
  // A quarter of 1.1 - 1 would be 0.025; the result is higher because a weak blow has a lower
  // limit.
  EXPECT_NEAR(Length(Push(body, {&piece})), 0.0625f, 1e-4f);
  EXPECT_EQ(attacker.landed, 4);
}

TEST_F(HitTest, PushesRunAlongTheAttackersLineThroughTheOrigin) {
  victim.position = {0, 0, 3};
  // The attacker stands at x = 2. A victim 3 away from the origin is pushed outwards, one only 1
  // away inwards, and the push may stray up to 15 degrees from the line.
  EXPECT_LE(Angle(Push(body, {&tip}), kRight), 15.01f);
  victim.position = {0, 0, 1};
  EXPECT_LE(Angle(Push(body, {&tip}), -kRight), 15.01f);
}

TEST_F(HitTest, OneHitCountsInAStepAndACriticalComesFirst) {
  Owner other;
  const WeaponBlock& otherPiece = Add<WeaponBlock>(other, 2);
  EXPECT_NEAR(Length(Push(body, {&otherPiece, &piece, &tip, &piece})), 8, 1e-4f);
  EXPECT_EQ(other.landed, 0);
  // Of two ordinary hits by one attacker, the later stands.
  EXPECT_NEAR(Length(Push(guard, {&tip, &piece})), 0.5f, 1e-4f);
}

TEST_F(HitTest, SomeContactsAreNoHits) {
  // The block belongs to the attacker but carries the body's own weapon id, which is enough to
  // ignore the contact.
  EXPECT_EQ(Push(body, {&Add<WeaponAttack>(attacker, 0)}), kZero);
  guard.disableSelfKnockBack = true;
  EXPECT_EQ(Push(guard, {&tip}), kZero);
  tip.parent = nullptr;
  EXPECT_EQ(Push(body, {&tip}), kZero);
  body.OnHit(Root());
  EXPECT_EQ(Push(body, {}), kZero);
}

TEST_F(HitTest, ALastingContactHitsOnce) {
  Content::Register();
  body.GetNode().SetLayer(Layers::PcActorBodyOrWeapon).Add<Collider>();
  tip.GetNode().SetLayer(Layers::NpcActorBodyOrWeapon).Add<Collider>();
  RunFrames(10);
  // The colliders overlap for ten frames, yet each side is pushed once.
  EXPECT_EQ(victim.pushes.size(), 1u);
  EXPECT_EQ(attacker.pushes.size(), 1u);
}

}  // namespace
}  // namespace App::Layer::Game::Actor
