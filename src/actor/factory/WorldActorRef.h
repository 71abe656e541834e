#pragma once

#include <vector>

#include "actor/controller/NPCController.h"
#include "actor/controller/PCController.h"

namespace App::Layer::Game::Actor {

// One generation of fighters. The handles read null once the factory has made the next.
struct WorldActorRef {
  Ref<PCController> pc;
  // In the order of their spawn records.
  std::vector<Ref<NPCController>> npcs;
};

}  // namespace App::Layer::Game::Actor
