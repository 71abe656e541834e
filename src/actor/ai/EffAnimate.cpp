/*
 * Advances an open-or-close timer by one fixed step and holds it at the end of its phase.
 */
#include "actor/ai/EffAnimate.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace App::Layer::Game::Actor {

bool EffAnimate::Update(bool isOpen) {
  const bool turned = isOpen != _isOpen;
  if (turned) {
    const float oldLength = CurrentMaxSec();
    _isOpen = isOpen;
    // Keeps the openness across the turn: 0.1 s into a 0.3 s opening becomes 0.2 s into a 0.3 s
    // closing, both one third open.
    _currentSec = oldLength > 0 ? CurrentMaxSec() * (1 - _currentSec / oldLength) : 0;
  }
  UpdateFrom(_currentSec);
  return turned && isOpen;
}

void EffAnimate::UpdateFrom(float seconds) {
  const float length = CurrentMaxSec();
  _normalize = length > 0 ? seconds / length : 1;
  _currentSec = std::clamp(seconds + Engine::Time::kFixedStep, 0.f, length);
}

void EffAnimate::Close() {
  _isOpen = false;
  Skip();
}

}  // namespace App::Layer::Game::Actor
