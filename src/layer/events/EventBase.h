#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

// A scripted sequence that its owner steps once in each fixed step. Owners hold it by shared pointer while it runs,
// because its callbacks often replace it with the next one.
class EventBase : public Trackable {
 public:
  // False once it has finished.
  virtual bool Step() { return false; }
};

// An event that is one tween sequence, built at its first step.
class TweenEvent : public EventBase {
 public:
  enum class eState { Init = 0, Update = 1, Finish = 999 };

  bool Step() override;
  // Stops the sequence where it stands.
  virtual void Fin() { _sequence.Kill(); }
  eState state() const { return _state; }

  Action OnComplete;

 protected:
  // False when something that it needs is missing: the event then finishes at once, without OnComplete.
  virtual bool SetUp() = 0;
  // The event finishes when this sequence completes.
  void Play(const Sequence& sequence);

  Sequence _sequence;

 private:
  eState _state = eState::Init;
};

// Hands the picture from the battle camera to an event camera, and back.
struct CameraPair {
  Ref<Node> main;
  Ref<Node> event;

  explicit operator bool() const { return main && event; }
  void ShowEvent(bool show) const;
  // Shows the event camera, standing where the battle camera is.
  void TakeOver() const;
};

}  // namespace App::Layer::Game
