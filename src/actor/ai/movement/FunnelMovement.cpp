/*
 * Turns two rotations a little in each step, one for the weapon's own spin and a slower one that
 * swings its offset round the centre.
 */
#include "actor/ai/movement/FunnelMovement.h"

#include "actor/ai/rotate/RotateBase.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kSpinsPerOrbit = 3;

}  // namespace

FunnelMovement::FunnelMovement(PCWeapon& weapon, float localScale, Node& center, Vec3 worldOffsetFromCenter,
                               bool isLeftRotate)
    : _weapon(weapon.GetNode()),
      _center(center),
      _worldOffsetFromCenter(worldOffsetFromCenter),
      _isLeftRotate(isLeftRotate) {
  _weapon->SetLocalScale(localScale).SetPosition(center.Position() + worldOffsetFromCenter);
  weapon.SetDisableKnockBackWeapon(true);
}

void FunnelMovement::Update() {
  _spin = glm::normalize(_spin * StepRotation(_rotSpeed, _isLeftRotate));
  // At 3 turns a second the spin is 18 degrees a step and the orbit 6.
  _orbit = glm::normalize(_orbit * StepRotation(_rotSpeed / kSpinsPerOrbit, _isLeftRotate));
  _weapon->SetRotation(_spin);
  // Rebuilt from the centre, so the weapon follows it without drift.
  _weapon->SetPosition(_center->Position() + _orbit * (_worldOffsetFromCenter * _center->WorldScale()));
}

}  // namespace App::Layer::Game::Actor
