/*
 * Moves weapon pieces along hand-computed paths. Launch turns a velocity per second into one per
 * fixed step and queues the piece, and each Update then moves the queued pieces by one step. An
 * entry stays queued after its piece has dropped out, so IsPlaying remains true until Clear.
 */
#include "actor/weapon/WeaponBreakAnimation.h"

#include "engine/math/Random.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr Vec3 kGravityPerStep{0, -0.005f, 0};
// Falling pieces are left alone below this.
constexpr float kFloorHeight = -2;

// Both in units a second.
Vec3 ScatterVelocity() { return {Random::Range(-1.f, 1.f), Random::Range(0.f, 2.f), Random::Range(-1.f, 1.f)}; }

Vec3 SprayVelocity(Vec3 direction) {
  const float pitch = Random::Range(-10.f, 60.f);
  const float yaw = Random::Range(-60.f, 60.f);
  return LookRotation(direction) * (Euler(pitch, yaw, 0) * kOne);
}

}  // namespace

void WeaponBreakAnimation::Launch(Node& piece, Mode mode, std::optional<Vec3> direction) {
  const bool falls = mode == Mode::Break;
  const Vec3 velocity = falls ? ScatterVelocity() : SprayVelocity(direction.value_or(Normalized(piece.Position())));
  _flights.push_back({piece, velocity * Time::kFixedStep, falls});
}

void WeaponBreakAnimation::Update() {
  for (Flight& flight : _flights) {
    if (!flight.piece) continue;
    const Vec3 position = flight.piece->Position() + flight.velocity;
    flight.piece->SetPosition(position);
    if (!flight.falls) continue;
    // Gravity comes after the move, so the first step uses the launch velocity unchanged.
    flight.velocity += kGravityPerStep;
    // Dropping the reference ends the motion, but the node stays where it is.
    if (position.y < kFloorHeight) flight.piece = nullptr;
  }
}

}  // namespace App::Layer::Game::Actor
