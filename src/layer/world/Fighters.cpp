/*
 * Flips the switches of a fighter's looks, name plate and gauge, and combines them into the start
 * of a fight and the blow that ends it.
 */
#include "layer/world/Fighters.h"

#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "actor/controller/ActorNamePlate.h"

namespace App::Layer::Game::Fighters {

using Actor::BaseCharController;

void AllowBuffLooks(BaseCharController& fighter, bool allow) {
  fighter.SetCanEnableBarrierMode(allow);
  fighter.SetCanEnableSpeedUpMode(allow);
}

void AllowEffects(BaseCharController& fighter, bool allow) {
  fighter.SetEnableMoveParticle(allow);
  AllowBuffLooks(fighter, allow);
}

void ShowNamePlate(BaseCharController& fighter, bool show) {
  if (Actor::ActorNamePlate* plate = fighter.ActorNamePlate()) plate->GetNode().SetActive(show);
}

void ShowHpSlider(BaseCharController& fighter, bool show) {
  // The cast gives null both for another kind of AI target and for no target at all, so either way
  // nothing happens.
  if (auto* ai = dynamic_cast<Actor::PtPAI_Target_MultiWeapon*>(fighter.AITarget())) ai->SetActiveHpSlider(show);
}

void StartFighting(BaseCharController& fighter) {
  AllowEffects(fighter, true);
  fighter.Pause(false);
  fighter.AnimInGame();
}

void BlowAway(BaseCharController& fighter, Vec3 hitterPosition) {
  fighter.AnimBlown();
  fighter.EffDown(false);
  AllowBuffLooks(fighter, false);
  // Points away from the hitter: from (0, 0, 0) to a fighter at (3, 0, 4) it is (0.6, 0, 0.8),
  // shared by all the weapons.
  const Vec3 direction = Normalized(PositionOf(fighter) - hitterPosition);
  for (Actor::PCWeapon* weapon : fighter.AITarget()->WeaponSet().PCWeapons()) {
    weapon->SetDownMode(false, 0);
    weapon->Anim_Break(true, direction);
  }
}

}  // namespace App::Layer::Game::Fighters
