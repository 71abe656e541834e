/*
 * Turns events posted at any moment into a state that holds still for a whole frame. Posts fill a
 * queue of touches and the `next` changes; BeginFrame makes `next` current and then applies
 * touches until one has to wait. Keys and text arrive all at once, while a quick touch is spread
 * over several frames.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine::Input {
namespace {

struct TouchEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind;
  Vec2 position{0};
};

using Keys = std::set<std::string, std::less<>>;

// What happened at the start of one frame.
struct Changes {
  bool began = false;
  bool moved = false;
  bool ended = false;
  bool cancelled = false;
  Keys pressed;
  std::string text;
};

struct State {
  std::deque<TouchEvent> touchQueue;
  Changes next;
  Changes now;
  Keys held;
  bool touching = false;
  Vec2 position{0};

  // False when the event has to wait for the next frame: the rules look once a frame, and must see where a touch
  // began and where it last was before they see it end.
  bool Apply(const TouchEvent& event) {
    using enum TouchEvent::Kind;
    // A begin or an end closes the frame to further touches. A down, a move to another place and
    // an up posted together take three frames: began, moved, ended.
    if (now.began || now.ended) return false;
    if (event.kind == Down || event.kind == Move) {
      // A move without a touch is used up and ignored, so it does not block the queue.
      if (event.kind == Move && !touching) return true;
      // A second down during a touch counts as a move.
      now.began = !std::exchange(touching, true);
      now.moved |= std::exchange(position, event.position) != event.position;
      return true;
    }
    if (now.moved) return false;
    // An up without a touch changes nothing, and `ended` stays false.
    now.ended = std::exchange(touching, false);
    now.cancelled = now.ended && event.kind == Cancel;
    return true;
  }
};

State& Get() { return PerRun<State>(); }

}  // namespace

bool IsTouching() { return Get().touching; }
bool TouchBegan() { return Get().now.began; }
bool TouchEnded() { return Get().now.ended; }
bool TouchCancelled() { return Get().now.cancelled; }
Vec2 TouchPosition() { return Get().position; }

// A key pressed and let go between two frames has already left `held`, but is still in `pressed`.
bool IsKeyHeld(std::string_view key) { return Get().held.contains(key) || KeyPressed(key); }
bool KeyPressed(std::string_view key) { return Get().now.pressed.contains(key); }
const std::string& TypedText() { return Get().now.text; }

void PostTouchDown(Vec2 position) { Get().touchQueue.push_back({TouchEvent::Kind::Down, position}); }
void PostTouchMove(Vec2 position) { Get().touchQueue.push_back({TouchEvent::Kind::Move, position}); }
void PostTouchUp() { Get().touchQueue.push_back({TouchEvent::Kind::Up}); }
void PostTouchCancel() { Get().touchQueue.push_back({TouchEvent::Kind::Cancel}); }
void PostText(std::string_view text) { Get().next.text += text; }

void PostKey(std::string_view key, bool down) {
  State& state = Get();
  if (!down) {
    state.held.erase(std::string(key));
  } else if (state.held.emplace(key).second) {
    // Reached only when the key was not held already, so repeated downs make one press.
    state.next.pressed.emplace(key);
  }
}

void BeginFrame() {
  State& state = Get();
  // Has to come before the touches, which write their changes into `now`. Whatever is posted later
  // goes into the emptied `next`.
  state.now = std::exchange(state.next, {});
  while (!state.touchQueue.empty() && state.Apply(state.touchQueue.front())) state.touchQueue.pop_front();
}

}  // namespace Engine::Input
