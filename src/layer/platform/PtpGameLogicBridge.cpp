#include "layer/platform/PtpGameLogicBridge.h"

namespace App::Layer::Game {

void PtpGameLogicBridge::Init(PtPGameWorld& world, const BattleViews& views, const BattleRequests& requests) {
  _gameLogic.Init(world, views, requests);
  _bonusGameLogic.Init(world, views, requests);
}

void PtpGameLogicBridge::OnAddedUpdater() {
  IBattle::OnAddedUpdater();
  _current->OnAddedUpdater();
}

// By now the mode is already the next level's, so it is not always the current battle that has just ended.
void PtpGameLogicBridge::OnRemovedUpdater() {
  IBattle::OnRemovedUpdater();
  _gameLogic.OnRemovedUpdater();
  _bonusGameLogic.OnRemovedUpdater();
}

}  // namespace App::Layer::Game
