#include "actor/ai/EffAnimate.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace App::Layer::Game::Actor {

bool EffAnimate::Update(bool isOpen) {
  const bool turned = isOpen != _isOpen;
  if (turned) {
    const float oldLength = CurrentMaxSec();
    _isOpen = isOpen;
    _currentSec = oldLength > 0 ? CurrentMaxSec() * (1 - _currentSec / oldLength) : 0;
  }
  const float length = CurrentMaxSec();
  _normalize = length > 0 ? _currentSec / length : 1;
  _currentSec = std::clamp(_currentSec + Engine::Time::kFixedStep, 0.f, length);
  return turned && isOpen;
}

void EffAnimate::Close() {
  _isOpen = false;
  _currentSec = _closeMaxSec;
  _normalize = 1;
}

}  // namespace App::Layer::Game::Actor
