#pragma once

#include <vector>

#include "actor/controller/BaseCharController.h"

namespace App::Layer::Game::Actor {

// The player's fighter.
class PCController : public BaseCharController {
 public:
  // Allies use it too, so that the team never hits itself.
  static constexpr int kWeaponId = 0;

  void Init() { InitAI(kWeaponId); }

  // Makes the weapon from a stroke: its points in drawing order, x and y in 0..1 across the drawing area.
  void CreateFromPosListXY(const std::vector<Vec3>& pos_list);

  void Rush();
  bool EnableRush() const;
  // 0..1, where 1 is ready.
  float RushCooldownNormalize() const;
};

}  // namespace App::Layer::Game::Actor
