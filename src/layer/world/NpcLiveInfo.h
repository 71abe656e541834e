#pragma once

#include "actor/controller/NPCController.h"

namespace App::Layer::Game {

// Whether one opponent or ally is still standing. The world owns the records; the referee writes them.
struct NpcLiveInfo {
  Ref<Actor::NPCController> npc;
  bool isEnable = true;  // false for an ally who sits this level out
  bool isLive = true;
  bool oldIsLive = true;
  Vec3 deadPosition{0};

  void ClearLive() {
    isLive = oldIsLive = true;
    deadPosition = kZero;
  }
  // Allies travel along, so they belong to every platform.
  bool IsOnPlatform(int platformIndex) const {
    return isEnable && (npc->isFriendly || npc->platformIndex == platformIndex);
  }
  bool IsEnemyOnPlatform(int platformIndex) const { return IsOnPlatform(platformIndex) && !npc->isFriendly; }
};

}  // namespace App::Layer::Game
