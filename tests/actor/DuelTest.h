#pragma once

#include "content/Content.h"
#include "playtest/scenes/Duel.h"
#include "support/TestRun.h"

namespace App::Layer::Game::Actor {

using testing::ElementsAre;
using testing::FloatNear;

// A run with the game's fighter templates on an empty floor.
class DuelTest : public TestRun {
 protected:
  DuelTest() { SetUpDuel(); }

  void SetUpDuel() {
    Content::Register();
    duel = Duel::AddTo(Root());
  }
  // The player alone, armed and running.
  void FightAlone(const ActorParam& player = Duel::Player(), const WeaponShape& shape = Duel::Wave()) {
    duel->Spawn(player);
    duel->Fight(shape);
  }
  // Fixed steps of the player only, without physics and within one frame.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) duel->Fighter().ManagedFixedUpdate();
  }

  PCWeapon& Weapon(int index = 0) { return *duel->Ai().WeaponSet().GetWeapon(index); }
  Vec3 Position(int id = 0) { return duel->Fighter(id).GetNode().Position(); }
  // How far the player's body turns in the next step, to the right.
  float NextTurn() {
    const Node& body = duel->Fighter().TransformForRotation();
    const Vec3 before = body.Forward();
    Step();
    return SignedAngle(before, body.Forward(), kUp);
  }

  // A straight weapon whose farthest piece is `reach` away.
  static WeaponShape Bar(float reach) { return {{reach + 0.05f, 0, reach, 0, 0, 0, -0.05f, 0}}; }

  Ref<Duel> duel;
};

}  // namespace App::Layer::Game::Actor
