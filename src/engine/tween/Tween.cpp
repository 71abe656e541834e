/*
 * Handles are thin: each holds a shared TweenState, and the constructor also puts that state into
 * the Playing list, which keeps it alive without a handle. Tweens::Advance steps the list once per
 * call and then drops what has ended. Inserting a tween into a sequence marks it nested, which
 * takes it out of the list's care and leaves it to the sequence's items.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

// Every tween that plays by itself, in order of creation.
struct Playing {
  // A callback that captured a handle to its own tween forms an ownership cycle, which clearing
  // the list alone would not break.
  ~Playing() {
    for (const auto& tween : tweens) tween->Release();
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween::Tween(const Trackable* target, float seconds, Begin begin) : _state(std::make_shared<TweenState>()) {
  // An empty target means there is nothing to watch; a set one whose object is gone makes the
  // tween inactive.
  if (target) _state->target = target;
  _state->seconds = std::max(seconds, 0.f);
  _state->begin = std::move(begin);
  PerRun<Playing>().tweens.push_back(_state);
}

Tween Tween::SetEase(EaseType ease) const {
  if (IsActive()) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (IsActive()) _state->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (!IsActive()) return *this;
  // Negative counts loop forever. Zero becomes one because Seek limits the loop index to loops -
  // 1.
  _state->loops = count == 0 ? 1 : count;
  _state->loopKind = loop;
  return *this;
}

Tween Tween::SetLink(const Trackable& owner) const {
  if (IsActive()) _state->link = &owner;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (IsActive()) _state->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (IsActive()) _state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (IsActive()) _state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Play() const {
  if (IsActive()) _state->paused = false;
  return *this;
}

Tween Tween::Pause() const {
  if (IsActive()) _state->paused = true;
  return *this;
}

void Tween::Restart() const {
  if (IsActive()) _state->Restart();
}

void Tween::Kill(bool complete) const {
  if (!IsActive()) return;
  // The completion may overwrite or destroy this handle.
  const std::shared_ptr<TweenState> state = _state;
  if (complete) state->Complete();
  // Still needed after Complete, which does nothing for an endless tween and leaves a sequence
  // running if its last callback appended more.
  state->ended = true;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

bool Tween::IsPlaying() const { return IsActive() && !_state->paused; }

float Tween::Duration() const { return _state ? _state->seconds : 0; }

Sequence Sequence::Create() {
  Sequence sequence;
  // The state has no begin function, so it plays items instead of writing a value. Linear ease
  // keeps its timeline in real seconds.
  static_cast<Tween&>(sequence) = Tween(nullptr, 0, nullptr).SetEase(EaseType::Linear);
  return sequence;
}

// The zero interval moves the join point to the current end. On a 2 s sequence, a 1 s tween starts
// at 2 and the length becomes 3; a Join after it also starts at 2.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  return IsActive() ? Insert(_state->lastAppendStart, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  // Testing and marking in one step lets a tween enter one sequence only; a second insertion is
  // ignored. The mark comes last, so an inactive sequence does not claim the tween.
  if (!IsActive() || !tween._state || std::exchange(tween._state->nested, true)) return *this;
  // The delay becomes part of the start, since a nested tween is sought without its own delay.
  _state->Place({atSeconds + tween._state->delay, tween._state});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (!IsActive()) return *this;
  _state->lastAppendStart = _state->seconds;
  _state->seconds += std::max(seconds, 0.f);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (!IsActive() || seconds <= 0) return *this;
  // Shifting all items equally keeps them sorted.
  for (TweenState::Item& item : _state->items) item.start += seconds;
  _state->lastAppendStart += seconds;
  _state->seconds += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  return AppendInterval(0).InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
  if (IsActive()) _state->Place({atSeconds, nullptr, std::move(callback)});
  return *this;
}

void Tweens::KillAllOf(const Trackable& target) {
  for (const auto& tween : PerRun<Playing>().tweens) {
    // Only sets a flag, so a callback may call this while Advance walks the list; the entry is
    // removed at the end of a later or current pass.
    if (!tween->nested && tween->target && tween->target->Get() == &target) tween->ended = true;
  }
}

void Tweens::Advance(float seconds) {
  std::vector<std::shared_ptr<TweenState>>& tweens = PerRun<Playing>().tweens;
  // Tweens that callbacks make begin in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.nested && !tween.paused && tween.IsActive()) Log::Guarded([&] { tween.Advance(seconds); });
  }
  // The old list is swapped out first, so tweens made while callbacks are being destroyed go into
  // the new one.
  for (auto& tween : std::exchange(tweens, {})) {
    // Dropped without a Release, because the sequence's item still uses the state.
    if (tween->nested) continue;
    if (tween->IsActive()) {
      tweens.push_back(std::move(tween));
    } else {
      tween->Release();
    }
  }
}

}  // namespace Engine
