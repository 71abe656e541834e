/*
 * Turns elapsed time into values and callbacks. Advance takes off the delay and passes the time to
 * Seek, which begins the tween, walks through finished loops and calls Show. Show either applies
 * the eased share or moves the sequence's position, playing or unplaying items, which are sought
 * in turn. Elapsed time is kept by the outermost tween alone, and its Step goes down through the
 * nested calls so that a kill or restart stops them all.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Absorbs the rounding of summed frame times, so that 0.1 s takes three frames and not four.
constexpr double kSlackSeconds = 1e-5;

}  // namespace

void TweenState::Advance(double delta) {
  _elapsed += delta;
  const double time = _elapsed - delay;
  if (time + kSlackSeconds < 0) return;
  // Endless loops are tested first because TotalSeconds counts them as a single pass.
  if (loops < 0 || time + kSlackSeconds < TotalSeconds()) return Seek(std::max(time, 0.0), {*this, _restarts});

  const Step step{*this, _restarts};
  const double end = TotalSeconds();
  Seek(end, step);
  // A last callback may have appended more.
  if (!step.GoesOn() || TotalSeconds() > end) return;
  // Set before the callback, so that OnComplete finds the tween inactive and cannot complete it
  // again.
  ended = true;
  Log::Guarded(onComplete);
}

void TweenState::Complete() {
  // With a delay of 1, two loops of 3 s and 2 s elapsed, this advances by 1 + 6 - 2 = 5.
  if (loops >= 0) Advance(std::max(delay + TotalSeconds() - _elapsed, 0.0));
}

void TweenState::Restart() {
  // Invalidates any Step in progress. The start value is not read again and OnStart does not
  // repeat, since _apply and _started stay set.
  ++_restarts;
  _elapsed = 0;
  paused = false;
  Rewind();
}

void TweenState::Place(Item item) {
  seconds = std::max(seconds, item.start + (item.tween ? item.tween->TotalSeconds() : 0));
  // An item goes after those with the same start, so equal starts play in the order they were
  // added.
  items.insert(std::ranges::upper_bound(items, item.start, {}, &Item::start), std::move(item));
}

void TweenState::Release() {
  ended = true;
  for (const Item& item : std::exchange(items, {})) {
    if (item.tween) item.tween->Release();
  }
  begin = nullptr;
  _apply = nullptr;
  onStart = onUpdate = onComplete = nullptr;
}

void TweenState::Seek(double time, const Step& step) {
  if (!std::exchange(_started, true)) Log::Guarded(onStart);
  // OnStart may have killed or restarted the tween.
  if (!IsActive() || !step.GoesOn()) return;
  if (begin && !_apply) _apply = begin();

  int loop = seconds > 0 ? static_cast<int>(time / seconds) : 0;
  // At its very end a tween of three 2 s loops gives 6 / 2 = 3, but the last index is 2.
  if (loops >= 0) loop = std::min(loop, loops - 1);
  // A long frame may span several loops; each is shown to its end so that its items and callbacks
  // are not skipped.
  while (_loop < loop) {
    Show(seconds, step);
    if (!step.GoesOn()) return;
    // Saved because Rewind sets _loop to 0.
    const int next = _loop + 1;
    if (loopKind == Tween::Loop::Restart) Rewind();
    _loop = next;
  }
  _loop = loop;
  Show(time + kSlackSeconds >= (loop + 1.0) * seconds ? seconds : time - loop * double{seconds}, step);
  if (step.GoesOn()) Log::Guarded(onUpdate);
}

void TweenState::Show(double timeInLoop, const Step& step) {
  if (loopKind == Tween::Loop::Yoyo && _loop % 2 == 1) timeInLoop = seconds - timeInLoop;
  const float share = Eased(ease, seconds > 0 ? static_cast<float>(timeInLoop / seconds) : 1);
  if (_apply) {
    if (IsActive()) Log::Guarded([&] { _apply(share); });
    return;
  }
  const double position = ease == EaseType::Linear ? timeInLoop : share * seconds;
  // Stores the new position before playing; a smaller one than before means going back, as in a
  // yoyo loop.
  if (position < std::exchange(_position, position)) return UnplayItemsTo(position, step);
  PlayItemsTo(position, step);
}

void TweenState::PlayItemsTo(double position, const Step& step) {
  // By index, and from copies: callbacks may add items.
  for (size_t i = 0; i < items.size() && items[i].start <= position + kSlackSeconds && step.GoesOn(); ++i) {
    if (items[i].done) continue;
    const std::shared_ptr<TweenState> tween = items[i].tween;
    const double time = std::max(position - items[i].start, 0.0);
    // Marked before anything runs, since a callback may insert items and shift the indexes.
    const bool done = items[i].done = !tween || time + kSlackSeconds >= tween->TotalSeconds();
    if (!tween) {
      Log::Guarded(items[i].callback);
    } else if (tween->IsActive()) {
      tween->Seek(done ? tween->TotalSeconds() : time, step);
      if (done && step.GoesOn()) Log::Guarded(tween->onComplete);
    }
  }
}

void TweenState::UnplayItemsTo(double position, const Step& step) {
  // Last to first, so that when several items write one property the earliest start value is
  // written last.
  for (size_t i = items.size(); i-- > 0 && step.GoesOn();) {
    const std::shared_ptr<TweenState> tween = items[i].tween;
    const double time = position - items[i].start;
    if (time > 0 && (!tween || time >= tween->TotalSeconds())) continue;
    items[i].done = false;
    // A callback does not run backwards; it is only made ready to run again.
    if (!tween) continue;
    if (time > 0) {
      tween->Seek(time, step);
    } else {
      tween->Rewind();
    }
  }
}

void TweenState::Rewind() {
  _loop = 0;
  _position = 0;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    item->done = false;
    if (item->tween) item->tween->Rewind();
  }
  if (_apply && IsActive()) Log::Guarded([&] { _apply(0); });
}

}  // namespace Engine
