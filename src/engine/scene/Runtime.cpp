/*
 * Owns one run and drives its frames in a fixed order: physics steps, input and UI events,
 * updates, routines, tweens, animators, late updates, destruction, layout. State shared by the run
 * is registered through AdoptPerRun and torn down with the Runtime. A FrameHold freezes the game
 * phases, while updates go on within its overlay.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr double kLongestFrameSeconds = 0.1;
// Keeps rounding from pushing a step that is due right now into the next frame.
constexpr double kStepSlackSeconds = 1e-6;

struct PerRunState {
  std::shared_ptr<void> state;
  void** slot;
};

Runtime* currentRuntime = nullptr;
std::vector<PerRunState> perRunStates;

struct Holds {
  std::vector<Ref<FrameHold>> all;
};

}  // namespace

void Detail::AdoptPerRun(std::shared_ptr<void> state, void*& slot) {
  Runtime::Current();
  slot = state.get();
  perRunStates.push_back({std::move(state), &slot});
}

void RuntimeOptions::SetHome(const std::filesystem::path& home) {
  dataFolder = home / "data";
  cacheFolder = home / "cache";
  configFolder = home / "config";
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _root(std::make_unique<Node>("")) {
  if (currentRuntime) throw std::logic_error("A run is already under way");
  currentRuntime = this;
  // Set by hand, because PropagateActivity would find no parent and leave the whole tree inactive.
  _root->_activeInHierarchy = true;
  PerRun<Scheduler>();
  Random::Shared() = RandomStream(_options.seed);
  Screen::Resize(_options.screenWidth, _options.screenHeight);
}

// Objects go before the shared state, as their hooks may still use it. The loop repeats in case a
// destroy hook adds new objects to the root.
Runtime::~Runtime() {
  while (_root->ChildCount() > 0) _root->DestroyChildrenNow();
  PerRun<Scheduler>().FinishDestruction();
  // Newest first, since a later state may depend on an earlier one. Each is taken off the list
  // before it dies, so a destructor that adopts another state does not disturb the entry in hand.
  while (!perRunStates.empty()) {
    PerRunState newest = std::move(perRunStates.back());
    perRunStates.pop_back();
    newest.state.reset();
    *newest.slot = nullptr;
  }
  currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw std::logic_error("No run is under way");
  return *currentRuntime;
}

void Runtime::RunFrame(double elapsedSeconds) {
  elapsedSeconds = std::clamp(elapsedSeconds, 0.0, kLongestFrameSeconds);
  Clock& clock = PerRun<Clock>();
  Scheduler& scheduler = PerRun<Scheduler>();
  // A hold counts from the moment it begins to the end of the frame that releases it, so the tap or key that closes
  // an overlay never reaches the game as well.
  Node* overlay = nullptr;
  // Asked again before each phase, so a hold that begins during the updates already stops the
  // routines. Once set, `overlay` stays set for the rest of the frame.
  const auto held = [&] {
    if (Node* newest = FrameHold::Overlay()) overlay = newest;
    return overlay;
  };

  ++clock.frameCount;
  clock.unscaledDelta = static_cast<float>(elapsedSeconds);
  clock.delta = held() ? 0 : clock.unscaledDelta;
  if (!held()) RunFixedSteps(elapsedSeconds);
  Input::BeginFrame();
  Log::Guarded(UiSystem::DispatchEvents);
  scheduler.RunUpdates(held());
  if (!held()) scheduler.RunRoutines();
  if (!held()) Tweens::Advance(clock.delta);
  if (!held()) Animator::AdvanceAll(clock.delta);
  scheduler.RunLateUpdates(held());
  // Before the layout, so that it no longer meets nodes destroyed in this frame.
  scheduler.FinishDestruction();
  Log::Guarded(UiSystem::UpdateLayout);
}

void Runtime::RunFixedSteps(double elapsedSeconds) {
  Clock& clock = PerRun<Clock>();
  clock.frameTime += elapsedSeconds;
  clock.inFixedStep = true;
  // The hold is checked before each step, as a fixed update may begin one. Steps skipped that way
  // stay due, because frameTime has already moved on, and run once the hold is gone.
  while (Clock::TimeOfStep(clock.stepCount + 1) <= clock.frameTime + kStepSlackSeconds && !FrameHold::Overlay()) {
    ++clock.stepCount;
    PerRun<Scheduler>().RunFixedUpdates();
    Physics::Step();
  }
  clock.inFixedStep = false;
}

void Runtime::NotifyPause(bool paused) { Scheduler::NotifyPause(*_root, paused); }

void Runtime::NotifyQuit() { Scheduler::NotifyQuit(*_root); }

void Runtime::RequestExit(int status) {
  if (!_exitStatus) _exitStatus = status;
}

FrameHold::FrameHold(Node& overlay) : _overlay(overlay) { PerRun<Holds>().all.emplace_back(this); }

Node* FrameHold::Overlay() {
  std::vector<Ref<FrameHold>>& holds = PerRun<Holds>().all;
  // Holds do not sign off themselves; an entry goes when its hold or its overlay has expired,
  // which uncovers the one before.
  std::erase_if(holds, [](const FrameHold* hold) { return !hold || !hold->_overlay; });
  return holds.empty() ? nullptr : holds.back()->_overlay.Get();
}

}  // namespace Engine
