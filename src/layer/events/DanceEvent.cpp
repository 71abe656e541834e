/*
 * Init hands the picture to the event camera, sets the dancers going and moves that camera to the
 * stage. From then on Step only counts, passing the number to the owner's callback, which does the
 * real work of the timeline. The subclasses differ only in how a dancer is started.
 */
#include "layer/events/DanceEvent.h"

#include <span>

#include "engine/math/Random.h"
#include "layer/world/Fighters.h"

namespace App::Layer::Game {
namespace {

using Dancer = Actor::BaseCharController;
using Dance = void (Dancer::*)();

constexpr Dance kWinDances[] = {&Dancer::AnimDanceP1, &Dancer::AnimDanceP2, &Dancer::AnimDanceP3};
constexpr Dance kGloatDances[] = {&Dancer::AnimDanceE1, &Dancer::AnimDanceE2, &Dancer::AnimDanceE3,
                                  &Dancer::AnimDanceE4};

void DanceUnarmed(Dancer& dancer, std::span<const Dance> dances, bool withWinEffect) {
  (dancer.*dances[Random::Range(0, static_cast<int>(dances.size()))])();
  dancer.AITarget()->ResetRotate();
  dancer.AITarget()->ClearWeapon();
  dancer.EfWin(withWinEffect);
}

}  // namespace

void DanceEvent::Init() {
  cameras.TakeOver();
  for (Dancer* dancer : dance_target_chars) {
    // Empty entries are allowed in the list and skipped.
    if (!dancer) continue;
    StartDance(*dancer);
    dancer->TransformForRotation().SetRotation(charRotation());
  }
  // With nobody to show, it still looks at the ground from a sensible place: below where the battle camera stood.
  const Vec3 stage = target_char ? Fighters::PositionOf(*target_char) : Horizontal(cameras.main->Position());
  // Replaces the position and rotation that TakeOver copied from the battle camera; the copied
  // scale stays.
  cameras.event->SetPosition(stage).SetRotation({});
}

bool DanceEvent::Step() {
  // With a limit of 3 the callback gets 1, 2 and 3, and the fourth call returns false without
  // calling it.
  if (maxCallbackActionCount > 0 && _stateCnt >= maxCallbackActionCount) return false;
  callback_action(++_stateCnt);
  return true;
}

void EventWinDanceChar::StartDance(Dancer& dancer) { DanceUnarmed(dancer, kWinDances, true); }

void EventLoseDanceChar::StartDance(Dancer& dancer) { DanceUnarmed(dancer, kGloatDances, false); }

}  // namespace App::Layer::Game
