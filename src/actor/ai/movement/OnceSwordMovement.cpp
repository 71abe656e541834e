/*
 * Shrinks a sword and, once its shape is built, poses it so that its start tip meets the hand.
 */
#include "actor/ai/movement/OnceSwordMovement.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kSwordScale = 0.5f;
constexpr float kHandDistance = 0.5f;

}  // namespace

OnceSwordMovement::OnceSwordMovement(PCWeapon& weapon, Node& center, Quat arm)
    : _weapon(weapon), _center(center), _arm(arm) {
  weapon.GetNode().SetLocalScale(kSwordScale);
}

void OnceSwordMovement::OnCreateWeapon() {
  const Node* grip = _weapon->GetStart();
  if (!grip) return;
  const Node& sword = _weapon->GetNode();
  const Quat rotation = _arm * Euler(0, -90, 0);
  const Vec3 hand = _arm * kForward * kHandDistance * _center->LocalScale();
  // The grip's offset is turned and scaled first: at scale 0.5, a grip one unit out lies half a
  // unit away. Only x and z are used, so the sword keeps its height.
  const Vec3 position = hand - rotation * grip->LocalPosition() * sword.LocalScale();
  _weapon->SetRaisedPose({position.x, sword.LocalPosition().y, position.z}, rotation);
}

}  // namespace App::Layer::Game::Actor
