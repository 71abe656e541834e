/*
 * Turns the character, if there is one, and the weapon node after the stage's own fixed update.
 */
#include "ui/home/shop/AvatarShowRoom.h"

#include "actor/controller/PCController.h"
#include "ui/common/Turning.h"

namespace App::Layer::Game {

void AvatarShowRoom::ManagedFixedUpdate() {
  ItemStage::ManagedFixedUpdate();
  if (Character()) UI::TurnItem(Character()->TransformForRotation());
  UI::TurnItem(WeaponNode());
}

}  // namespace App::Layer::Game
