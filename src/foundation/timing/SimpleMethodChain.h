#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace App {

// Asynchronous steps that run one after another, for as long as each reports success.
class SimpleMethodChain : public Trackable {
 public:
  using Completion = Callback<void(bool success)>;
  using Step = Callback<void(Completion done)>;

  // A step that is over as soon as `action` returns.
  static Step Immediate(Action action);
  // `step`, begun after a wait on `host`. It fails when the host is not active.
  static Step Delayed(Step step, float seconds, Component& host);

  // Refused while the chain is running.
  bool Add(Step step);
  // `onError` gets the index of the step that failed. What the steps of an earlier run report is ignored from now on.
  void Run(Action onComplete, Callback<void(int index)> onError, int startIndex = 0);

 private:
  void RunFrom(int index);
  void OnStepDone(int index, bool success);

  std::vector<Step> _steps;
  Action _onComplete;
  Callback<void(int)> _onError;
  int _runKey = 0;
  bool _isRunning = false;
};

}  // namespace App
