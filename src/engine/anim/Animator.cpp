/*
 * Steps state machines through time and turns the current state into a pose and events. AdvanceAll
 * visits the listed animators; for each, Advance takes at most one transition, moves the clock,
 * writes the blended pose and then fires the events passed. Progress is kept in Playback, while
 * the graph is shared and only read. Hooks can re-enter the animator, so Advance holds on to its
 * graph and stops if a hook swaps it or drops the pose.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/anim/Pose.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

using State = AnimatorGraph::State;
using Test = AnimatorGraph::Condition::Test;

// Absorbs the rounding of summed frame times, so that an event on a clip's last key is not a frame late.
constexpr double kSlackSeconds = 1e-4;

struct Shown {
  std::vector<Ref<Animator>> animators;
};

bool Holds(const AnimatorGraph::Condition& condition, float value) {
  switch (condition.test) {
    case Test::IsTrue:
    case Test::Trigger:
      return value != 0;
    case Test::IsFalse:
      return value == 0;
    case Test::Equals:
      return value == condition.value;
    case Test::NotEquals:
      return value != condition.value;
    case Test::Greater:
      return value > condition.value;
    case Test::Less:
      return value < condition.value;
  }
  return false;
}

// The first motion sets the length for the whole blend. A state without motions lasts 0 seconds,
// so it counts as played through at once.
float SecondsOf(const State& state) { return state.motions.empty() ? 0 : state.motions.front().clip.seconds; }

// How often an event has come round by `time`.
int TimesPassed(const Clip& clip, const Clip::Event& event, double time) {
  // With a looping clip of 1 second and an event at 0.25, time 2.3 leaves 2.0501 since the event,
  // which makes 3 passes. Without a loop there is one pass at most.
  const double since = time + kSlackSeconds - event.time;
  if (since < 0) return 0;
  return clip.loop && clip.seconds > 0 ? 1 + static_cast<int>(since / clip.seconds) : 1;
}

}  // namespace

struct Animator::Playback {
  std::map<AnimId, float> parameters;
  std::shared_ptr<Pose> pose;
  size_t state = 0;
  double time = 0;
  double eventsFiredTo = -1;
  float fadeSeconds = 0;
  float fadeElapsed = 0;
  bool listed = false;

  void Enter(size_t index, double startTime = 0, float fade = 0) {
    state = index;
    time = startTime;
    // A start at 0 is marked as -1, so that an event at time 0 still fires. A later start counts
    // the events up to it as already fired.
    eventsFiredTo = startTime > 0 ? startTime : -1;
    fadeSeconds = fade;
    fadeElapsed = 0;
    if (pose) pose->Freeze();
  }
};

Animator::Animator() : _playback(std::make_unique<Playback>()) {}
Animator::~Animator() = default;

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
  // Rebind comes first: it puts the driven nodes back to rest and drops the pose, which is keyed
  // by the old graph's clips. A graph without states is stored as null, so a graph that is held
  // has an entry state.
  Rebind();
  _graph = graph && !graph->states.empty() ? std::move(graph) : nullptr;
}

void Animator::SetClip(Clip clip) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("play", std::move(clip));
  SetGraph(std::move(graph));
}

void Animator::SetFloat(AnimId parameter, float value) { _playback->parameters[parameter] = value; }

float Animator::GetFloat(AnimId parameter) const {
  if (auto set = _playback->parameters.find(parameter); set != _playback->parameters.end()) return set->second;
  if (!_graph) return 0;
  const auto authored = std::ranges::find(_graph->defaults, parameter, &AnimatorGraph::Default::parameter);
  return authored == _graph->defaults.end() ? 0 : authored->value;
}

void Animator::Play(AnimId state, float normalizedTime) { Enter(state, normalizedTime, 0); }

void Animator::Enter(AnimId name, float normalizedTime, float fadeSeconds) {
  if (!_graph) return;
  const auto state = std::ranges::find(_graph->states, name, &State::name);
  if (state == _graph->states.end()) return;
  // The hook is copied because it may replace the graph that owns it. It runs after the switch, so
  // it sees the new state as current.
  const auto onExit = _graph->states[_playback->state].onExit;
  _playback->Enter(state - _graph->states.begin(), normalizedTime * SecondsOf(*state), fadeSeconds);
  if (onExit && IsActiveAndEnabled()) onExit(GetNode());
}

void Animator::Rebind() {
  if (const std::shared_ptr<Pose> pose = std::move(_playback->pose)) {
    pose->Begin();
    pose->Write(1);
  }
  _playback->parameters.clear();
  _playback->Enter(0);
}

AnimId Animator::CurrentState() const { return _graph ? _graph->states[_playback->state].name : AnimId{}; }

float Animator::NormalizedTime() const {
  const float seconds = _graph ? SecondsOf(_graph->states[_playback->state]) : 0;
  return seconds > 0 ? static_cast<float>(_playback->time / seconds) : 1;
}

void Animator::OnEnable() {
  if (!std::exchange(_playback->listed, true)) PerRun<Shown>().animators.emplace_back(this);
}

// Resetting on hide rather than on show lets a Play made while hidden decide where the next
// showing starts.
void Animator::OnDisable() { _playback->Enter(0); }

void Animator::Advance(float seconds) {
  // Hooks and events may replace the graph.
  const std::shared_ptr<const AnimatorGraph> graph = _graph;
  if (!graph) return;
  if (!_playback->pose) _playback->pose = std::make_shared<Pose>(*graph, GetNode());
  TakeTransition();
  if (_graph != graph || !_playback->pose) return;

  const State& state = graph->states[_playback->state];
  // A pace parameter with neither a set value nor a default reads 0 and holds the clip still; the
  // fade goes on regardless.
  _playback->time += seconds * speed * (state.speed ? GetFloat(state.speed) : 1);
  _playback->fadeElapsed += seconds;
  WritePose(state);
  FireEvents(state);
}

void Animator::TakeTransition() {
  const State& state = _graph->states[_playback->state];
  const bool playedThrough = _playback->time + kSlackSeconds >= SecondsOf(state);
  const auto holds = [this](const auto& condition) { return Holds(condition, GetFloat(condition.parameter)); };
  for (const AnimatorGraph::Transition& transition : _graph->transitions) {
    if (transition.from ? transition.from != state.name : transition.to == state.name) continue;
    if ((transition.afterEnd && !playedThrough) || !std::ranges::all_of(transition.when, holds)) continue;
    // Triggers are used up only once the whole list holds, so a transition that fails leaves them
    // for a later one.
    for (const AnimatorGraph::Condition& condition : transition.when) {
      if (condition.test == Test::Trigger) ResetTrigger(condition.parameter);
    }
    return Enter(transition.to, 0, transition.fadeSeconds);
  }
}

float Animator::WeightOf(const State& state, const AnimatorGraph::Motion& motion) const {
  // Weights of 1 and 3 become 0.25 and 0.75, and a negative one counts as 0. If the total is 0,
  // the first motion takes all.
  const auto raw = [this](const auto& some) { return some.weight ? std::max(GetFloat(some.weight), 0.f) : 1; };
  float total = 0;
  for (const AnimatorGraph::Motion& other : state.motions) total += raw(other);
  if (total > 0) return raw(motion) / total;
  return &motion == &state.motions.front() ? 1 : 0;
}

void Animator::WritePose(const State& state) {
  const std::shared_ptr<Pose> pose = _playback->pose;
  pose->Begin();
  for (const AnimatorGraph::Motion& motion : state.motions) {
    const float weight = WeightOf(state, motion);
    if (weight > 0) pose->Add(motion.clip, static_cast<float>(_playback->time), weight);
  }
  pose->Write(_playback->fadeSeconds > 0 ? Clamp01(_playback->fadeElapsed / _playback->fadeSeconds) : 1);
}

void Animator::FireEvents(const State& state) {
  const double to = _playback->time;
  // Set before the handlers run, because one that calls Play leaves its own mark, which must not
  // be overwritten afterwards.
  const double from = std::exchange(_playback->eventsFiredTo, to);
  for (const AnimatorGraph::Motion& motion : state.motions) {
    for (const Clip::Event& event : motion.clip.events) {
      // Passes are compared, not counted out: a long frame that spans several loops fires an event
      // once.
      if (TimesPassed(motion.clip, event, to) <= TimesPassed(motion.clip, event, from)) continue;
      auto* receiver = GetNode().Get<AnimationEventReceiver>();
      if (!receiver || !IsAlive() || WeightOf(state, motion) == 0) continue;
      Log::Guarded([&] { receiver->OnAnimationEvent(event.value); });
    }
  }
}

void Animator::AdvanceAll(float seconds) {
  std::vector<Ref<Animator>>& animators = PerRun<Shown>().animators;
  // Those that an event shows meanwhile are only posed, so that they are never drawn at rest.
  for (size_t i = 0, count = animators.size(); i < animators.size(); ++i) {
    Animator* animator = animators[i];
    if (animator && animator->IsActiveAndEnabled()) Log::Guarded([&] { animator->Advance(i < count ? seconds : 0); });
  }
  // Dropping an entry clears its listed flag, so the next OnEnable adds it again. An animator
  // hidden and shown again before this point keeps its single entry.
  std::erase_if(animators, [](const Animator* animator) {
    return !animator || !(animator->_playback->listed = animator->IsActiveAndEnabled());
  });
}

}  // namespace Engine
