#pragma once

#include <span>
#include <vector>

#include "actor/controller/NPCController.h"
#include "actor/controller/PCController.h"
#include "layer/events/EventBase.h"

namespace App::Layer::Game::Evt {

// The player and the allies jump to the next platform, the camera follows, and the opponents there take notice.
class EvtMovePlatform : public TweenEvent {
 public:
  // Gives the picture back to the battle camera.
  void Fin() override;

  CameraPair cameras;
  Ref<Actor::PCController> pcController;
  std::vector<Ref<Actor::NPCController>> friendlyControllers;  // null for one who is out
  std::span<const Vec3> friendlyRelativePositions;
  std::vector<Ref<Actor::NPCController>> nextPlatformEnemies;
  Vec3 endPcPosition{0};

 private:
  using Npcs = std::vector<Ref<Actor::NPCController>>;

  bool SetUp() override;
  Sequence FriendsTrack() const;
  Sequence CameraTrack(const Npcs& bosses) const;
  Sequence CameraReturn() const;
};

}  // namespace App::Layer::Game::Evt
