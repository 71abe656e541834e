#pragma once

#include <utility>

#include "foundation/Prelude.h"

namespace App {

// A delayed call that its owner polls. It fires once for each Start.
class CallTimer {
 public:
  void Start(float delaySec, Action onComplete) {
    _onComplete = std::move(onComplete);
    _startTime = Time::Now();
    _time = delaySec;
    _finished = false;
  }
  void Update() {
    if (_finished || Time::Now() < TargetTimeSec()) return;
    _finished = true;
    _onComplete();
  }
  void AddDelay(float delaySec) { _time += delaySec; }
  // Drops the call. The delay stays, and counts from time 0.
  void Reset() {
    _onComplete = nullptr;
    _startTime = 0;
    _finished = false;
  }

  float TargetTimeSec() const { return _startTime + _time; }
  bool Finished() const { return _finished; }

 private:
  Action _onComplete;
  float _startTime = 0;
  float _time = 0;
  bool _finished = false;
};

}  // namespace App
