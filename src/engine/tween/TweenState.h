#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// What a Tween handle points to: one animated value, or a sequence of items.
struct TweenState {
  // A nested tween, or else a callback.
  struct Item {
    float start = 0;
    std::shared_ptr<TweenState> tween;
    Action callback;
    bool done = false;
  };

  // Neither killed nor finished, and its target and link still exist.
  bool IsActive() const { return !ended && (!target || *target) && (!link || *link); }
  // All loops, without the delay.
  float TotalSeconds() const { return seconds * (loops < 0 ? 1 : loops); }

  void Advance(double delta);
  void Complete();
  void Restart();
  void Place(Item item);
  // Drops every callback, which may hold handles to this very tween.
  void Release();

  std::optional<Ref<const Trackable>> target;
  std::optional<Ref<const Trackable>> link;
  float seconds = 0;
  float delay = 0;
  int loops = 1;
  Tween::Loop loopKind = Tween::Loop::Restart;
  EaseType ease = EaseType::OutQuad;
  Tween::Begin begin;
  Action onStart, onUpdate, onComplete;

  std::vector<Item> items;  // in order of start
  float lastAppendStart = 0;

  bool nested = false;
  bool paused = false;
  bool ended = false;

 private:
  // Callbacks may kill or restart the tween that is calling them; the rest of that step is then dropped.
  struct Step {
    const TweenState& root;
    int restarts;

    bool GoesOn() const { return root.IsActive() && root._restarts == restarts; }
  };

  void Seek(double time, const Step& step);
  void Show(double timeInLoop, const Step& step);
  void PlayItemsTo(double position, const Step& step);
  void UnplayItemsTo(double position, const Step& step);
  void Rewind();

  Tween::Apply _apply;
  double _elapsed = 0;
  double _position = 0;
  int _loop = 0;
  int _restarts = 0;
  bool _started = false;
};

}  // namespace Engine
