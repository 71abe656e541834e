/*
 * Passes the stroke and the rush on to the body AI; without one both are dropped, EnableRush is
 * false and the cooldown reads 0, which means not ready.
 */
#include "actor/controller/PCController.h"

namespace App::Layer::Game::Actor {

void PCController::CreateFromPosListXY(const std::vector<Vec3>& pos_list) {
  PCWeapon::POINT_DATA data;
  data.CreateFromXY(pos_list);
  if (AI_Target* ai = AITarget()) ai->CreateWeapon(data);
}

void PCController::Rush() {
  if (AI_Target* ai = AITarget()) ai->Rush();
}

bool PCController::EnableRush() const { return AITarget() && AITarget()->EnableRush(); }

float PCController::RushCooldownNormalize() const { return AITarget() ? AITarget()->RushCooldownNormalize() : 0; }

}  // namespace App::Layer::Game::Actor
