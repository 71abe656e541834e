#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

// A handle to an animation over time. It plays from the frame it is made in, whether or not the handle is kept.
// A handle is always safe to use: once the tween has ended or been killed, and on a default one, calls do nothing.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };

  // Receives the eased share of the way, 0..1 (beyond for eases that overshoot).
  using Apply = std::function<void(float share)>;
  // Runs when the tween first begins, so that it can read its start value then.
  using Begin = std::function<Apply()>;

  Tween() = default;
  // The tween ends without completing when `target` is destroyed; inside a sequence it becomes a pause.
  Tween(const Trackable* target, float seconds, Begin begin);

  // Out-quad unless set; a sequence is linear unless set.
  Tween SetEase(EaseType ease) const;
  // Played once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  // Kills the tween when `owner` is destroyed (not when it is hidden).
  Tween SetLink(const Trackable& owner) const;
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  Tween Play() const;
  Tween Pause() const;
  // From the beginning, delay included.
  void Restart() const;
  // With `complete` it first jumps to its end and calls OnComplete; an endless one just stops.
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  // Of one loop, without the delay.
  float Duration() const;

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> _state;
};

// Tweens, pauses and callbacks on one timeline. It can be added to after it has begun, and an empty one completes.
// A tween that is put into a sequence is played by it from then on: set its ease, delay and loops first.
class Sequence : public Tween {
 public:
  // A default Sequence is an empty handle; this makes a playing one.
  static Sequence Create();

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float atSeconds, Action callback) const;

  // As on Tween, but a chain stays a Sequence.
  Sequence SetEase(EaseType ease) const { return Tween::SetEase(ease), *this; }
  Sequence SetDelay(float seconds) const { return Tween::SetDelay(seconds), *this; }
  Sequence SetLoops(int count, Loop loop = Loop::Restart) const { return Tween::SetLoops(count, loop), *this; }
  Sequence SetLink(const Trackable& owner) const { return Tween::SetLink(owner), *this; }
  Sequence OnComplete(Action callback) const { return Tween::OnComplete(std::move(callback)), *this; }
  Sequence Play() const { return Tween::Play(), *this; }
  Sequence Pause() const { return Tween::Pause(), *this; }
};

namespace Tweens {
// Kills the tweens that animate `target`, other than those inside sequences.
void KillAllOf(const Trackable& target);
// Called by the frame loop.
void Advance(float seconds);
}  // namespace Tweens

}  // namespace Engine
