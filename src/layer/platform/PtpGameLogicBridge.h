#pragma once

#include "layer/platform/PtPBonusLevelGameLogic.h"
#include "layer/platform/PtPGameLogic.h"

namespace App::Layer::Game {

// The platform layer's one battle: it stands for the ordinary one or the mowing level, whichever the level needs.
class PtpGameLogicBridge : public IBattle {
 public:
  enum class LogicMode { Normal, Bonus };

  void Init(PtPGameWorld& world, const BattleViews& views, const BattleRequests& requests);
  // It may change in the very step in which the layer removes the bridge.
  void SetLogicMode(LogicMode mode) {
    _current = mode == LogicMode::Bonus ? static_cast<PtPBattleLogic*>(&_bonusGameLogic) : &_gameLogic;
  }
  LogicMode CurrentLogicMode() const { return _current == &_gameLogic ? LogicMode::Normal : LogicMode::Bonus; }
  void SetStageIndexInfo(PtPStageInfo stage) { _current->SetStageIndexInfo(std::move(stage)); }
  void OnClosedSkinSelect() { _current->OnClosedSkinSelect(); }

  void StartGame() override { _current->StartGame(); }
  void Clear() override { _current->Clear(); }
  bool SetFriendlyCount(int count, bool withEffect) override { return _current->SetFriendlyCount(count, withEffect); }
  // A mowing level is always steered.
  void OverrideInputMode(eInputMode mode) override { _gameLogic.OverrideInputMode(mode); }
  STATE State() const override { return _current->State(); }
  int PlatformIndex() const override { return _current->PlatformIndex(); }

  bool LockedByAd() const override { return _current->LockedByAd(); }
  void SetLockedByAd(bool locked) override { _current->SetLockedByAd(locked); }
  bool CurrentUpdateEnabled() const override { return _current->CurrentUpdateEnabled(); }
  void OnAddedUpdater() override;
  void OnRemovedUpdater() override;
  void ManagedUpdate() override { _current->ManagedUpdate(); }
  void ManagedLateUpdate() override { _current->ManagedLateUpdate(); }
  void ManagedFixedUpdate() override { _current->ManagedFixedUpdate(); }
  void OnApplicationPause(bool pauseStatus) override { _current->OnApplicationPause(pauseStatus); }
  void OnApplicationQuit() override { _current->OnApplicationQuit(); }

 private:
  PtPGameLogic _gameLogic;
  PtPBonusLevelGameLogic _bonusGameLogic;
  PtPBattleLogic* _current = &_gameLogic;
};

}  // namespace App::Layer::Game
