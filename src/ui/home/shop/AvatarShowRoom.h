#pragma once

#include "ui/common/ItemStage.h"

namespace App::Layer::Game {

// The turntable behind the shop.
class AvatarShowRoom : public ItemStage {
 public:
  void ManagedFixedUpdate() override;
};

}  // namespace App::Layer::Game
