#pragma once

namespace App::Layer::Game::Actor {

// The timer of an effect that opens and closes. Turned round halfway, it goes back from where it was.
class EffAnimate {
 public:
  // Closed to begin with.
  EffAnimate(float openMaxSec, float closeMaxSec) : _openMaxSec(openMaxSec), _closeMaxSec(closeMaxSec) { Close(); }

  // One fixed step. True in the step in which it begins to open.
  bool Update(bool isOpen);
  // To the end of the current phase, or back to its start.
  void Skip() { UpdateFrom(CurrentMaxSec()); }
  void RePlay() { UpdateFrom(0); }
  // At once.
  void Close();
  // From 0, closed, to 1, open.
  float Openness() const { return _isOpen ? _normalize : 1 - _normalize; }

 private:
  void UpdateFrom(float seconds);
  float CurrentMaxSec() const { return _isOpen ? _openMaxSec : _closeMaxSec; }

  float _openMaxSec;
  float _closeMaxSec;
  float _currentSec = 0;
  float _normalize = 1;
  bool _isOpen = false;
};

}  // namespace App::Layer::Game::Actor
