#pragma once

#include <utility>

#include "foundation/Prelude.h"

namespace App::Util {

// Lets a call through only when more than `waitSec` has passed since the last one. The others are dropped.
class CallTimeFilter {
 public:
  CallTimeFilter(float waitSec, Action call) : _waitSec(waitSec), _call(std::move(call)) {}

  void Run() {
    if (Time::Now() - _lastSec <= _waitSec) return;
    _lastSec = Time::Now();
    _call();
  }

 private:
  float _waitSec;
  Action _call;
  float _lastSec = 0;
};

}  // namespace App::Util
