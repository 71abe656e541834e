#include "ui/home/shop/AvatarGetShow.h"

#include "actor/controller/PCController.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game {
namespace {

constexpr std::string_view kFanfare = "16_get_skin";
constexpr float kRingDegreesPerStep = 0.1f;

}  // namespace

void AvatarGetShowBase::ReCreateActor(std::string_view avatarKey) {
  ItemStage::ReCreateActor(avatarKey);
  ShowCharacter();
}

void AvatarGetShowBase::ShowActor() {
  ItemStage::ShowActor();
  if (!Character()) return;
  ShowCharacter();
  SoundIF::PlaySE(kFanfare);
}

void AvatarGetShowBase::ShowWeapon() {
  ItemStage::ShowWeapon();
  SoundIF::PlaySE(kFanfare);
}

void AvatarGetShowBase::ShowCharacter() {
  Character()->GetNode().SetActive(true);
  if (EnableCharAnimation) Character()->AnimDanceIndianStep();
}

void AvatarGetShow::ManagedFixedUpdate() {
  AvatarGetShowBase::ManagedFixedUpdate();
  Turn(WeaponNode());
  Node& ring = _objOutCircle.Require(this);
  ring.SetLocalRotation(glm::normalize(ring.LocalRotation() * Euler(0, 0, kRingDegreesPerStep)));
}

}  // namespace App::Layer::Game
