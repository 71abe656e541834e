/*
 * Counts the sprite's second from its first update, not from its creation, as spawnTime is empty
 * until then.
 */
#include "ui/common/PowerUpArrowUIAnim.h"

namespace App::Layer::Game::UI {

void PowerUpArrowUIAnim::OnUpdate() {
  constexpr float kLifeSec = 1;
  if (!spawnTime) spawnTime = Time::Now();
  if (Time::Now() - *spawnTime >= kLifeSec) GetNode().Destroy();
}

void PowerUpArrowUIAnim::OnDisable() { GetNode().Destroy(); }

}  // namespace App::Layer::Game::UI
