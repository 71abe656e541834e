#pragma once

#include "foundation/update/ManagedUpdater.h"
#include "layer/arena/GameWorld.h"

namespace App::DevTools {

// An empty update root beside an arena world: add whatever you are working on to its updater.
class GameWorldEditorMgr : public ManagedUpdaterRoot {
 private:
  static constexpr const char* GameWorldPath = "GameWorld";

  void OnStart() override { ObjectItem<Layer::Game::GameWorld>(GameWorldPath).Require(GetNode().Parent()); }
};

}  // namespace App::DevTools
