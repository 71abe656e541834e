/*
 * Adds the fanfare, the optional dance and the turning to the item stage. Each override runs the
 * base version first, and ShowCharacter then works on the character that this leaves in place.
 */
#include "ui/home/shop/AvatarGetShow.h"

#include "actor/controller/PCController.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/Turning.h"

namespace App::Layer::Game {
namespace {

constexpr std::string_view kFanfare = "16_get_skin";

}  // namespace

void AvatarGetShowBase::ReCreateActor(std::string_view avatarKey) {
  ItemStage::ReCreateActor(avatarKey);
  ShowCharacter();
}

void AvatarGetShowBase::ShowActor() {
  ItemStage::ShowActor();
  // Without a character there is no fanfare either.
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
  UI::TurnItem(WeaponNode());
  UI::TurnBackdrop(_objOutCircle.Require(this));
}

}  // namespace App::Layer::Game
