// The 3D stages that reveal a new item. Each is shown together with a GetAvatarUI.
#pragma once

#include "ui/common/ItemStage.h"

namespace App::Layer::Game {

class AvatarGetShowBase : public ItemStage {
 public:
  void ReCreateActor(std::string_view avatarKey) override;
  // Both play the fanfare.
  void ShowActor() override;
  void ShowWeapon() override;

  // The character dances.
  bool EnableCharAnimation = false;

 private:
  void ShowCharacter();
};

// Turns the weapon and the ring behind it. Its screen brings the grey background.
class AvatarGetShow : public AvatarGetShowBase {
 public:
  void ManagedFixedUpdate() override;

 private:
  ObjectItem<Node> _objOutCircle{"Canvas/BG/OutCircle"};
};

// Stands still, on a grey background of its own.
class AvatarGetShowBGGrayout : public AvatarGetShowBase {};

}  // namespace App::Layer::Game
