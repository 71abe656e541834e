// Small things that the worlds, battles and events all do to a fighter.
#pragma once

#include "actor/ai/AI_Target.h"
#include "actor/controller/BaseCharController.h"

namespace App::Layer::Game::Fighters {

inline Vec3 PositionOf(const Actor::IActorTransformData& fighter) { return fighter.TransformForPosition().Position(); }

// The looks of the barrier and speed-up buffs.
void AllowBuffLooks(Actor::BaseCharController& fighter, bool allow);
// Those, and the dust of running.
void AllowEffects(Actor::BaseCharController& fighter, bool allow);
void ShowNamePlate(Actor::BaseCharController& fighter, bool show);
// Does nothing for a fighter without a down gauge.
void ShowHpSlider(Actor::BaseCharController& fighter, bool show);
void StartFighting(Actor::BaseCharController& fighter);
// The blown pose, with the weapons scattering away from `hitterPosition`.
void BlowAway(Actor::BaseCharController& fighter, Vec3 hitterPosition);

}  // namespace App::Layer::Game::Fighters
