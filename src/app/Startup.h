#pragma once

#include "foundation/update/ManagedUpdater.h"

namespace App {

// Brings the services up, one step for each update, and then loads the tables and the save.
// It waits for a service as long as that takes. An error in a step ends the run with a failure status.
class Startup : public IManagedUpdate {
 public:
  // No step leads to ATT: the options screen asks for tracking consent instead.
  enum class eState { None, Brevane, ATT, ANALYTICS, RemoteParamSetting, Load, Finish };

  void Start(Action onFinish);
  void SetState(eState state);
  eState State() const { return _state; }
  eState LastState() const { return _lastState; }

  void ManagedUpdate() override;

 private:
  void Step(bool isFirstPass);
  void StartPublisher();

  eState _state = eState::None;
  eState _lastState = eState::None;
  bool _isFirstPass = true;
  bool _isReadyBrevane = false;
  Action _onFinish;
};

}  // namespace App
