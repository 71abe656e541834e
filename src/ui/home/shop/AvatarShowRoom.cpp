#include "ui/home/shop/AvatarShowRoom.h"

#include "actor/controller/PCController.h"

namespace App::Layer::Game {

void AvatarShowRoom::ManagedFixedUpdate() {
  ItemStage::ManagedFixedUpdate();
  if (Character()) Turn(Character()->TransformForRotation());
  Turn(WeaponNode());
}

}  // namespace App::Layer::Game
