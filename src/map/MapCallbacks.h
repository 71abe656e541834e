#pragma once

#include "data/ActorTypes.h"
#include "engine/physics/Collider.h"
#include "map/gimmick/GimmickDelegates.h"

namespace App::Layer::Game {

// What a battle logic answers for a map. Each is read at the moment of a report, so it also serves the items and
// gimmicks that were placed before it was set. An unset question counts as answered with true.
struct MapCallbacks {
  // A fighter's body walked into an item: true takes it.
  Callback<bool(eItem itemType, Collider& other)> OnTriggerItem;
  GimmickDelegates::TriggerDelegate OnTriggerGimmick;
  GimmickDelegates::CompleteDelegate OnGimmickComplete;
  GimmickDelegates::EffectDelegate OnCallGimmickEffect;
};

}  // namespace App::Layer::Game
