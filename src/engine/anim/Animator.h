#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays an AnimatorGraph on the nodes below its own, after each frame's tweens. Whatever any clip of the graph drives
// returns to its authored value in states that do not. Being shown restarts the entry state (or the one given to Play
// while hidden); parameters keep their values while hidden.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
  // A graph of one state that plays `clip` each time the node is shown.
  void SetClip(Clip clip);

  void SetBool(AnimId parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
  void SetInt(AnimId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetFloat(AnimId parameter, float value);
  void SetTrigger(AnimId parameter) { SetBool(parameter, true); }
  void ResetTrigger(AnimId parameter) { SetBool(parameter, false); }
  float GetFloat(AnimId parameter) const;
  bool GetBool(AnimId parameter) const { return GetFloat(parameter) != 0; }

  // Jumps to a state without a fade. An unknown state is ignored.
  void Play(AnimId state, float normalizedTime = 0);
  // Back to the entry state and the default parameters; the paths are looked up again.
  void Rebind();
  AnimId CurrentState() const;
  // 1 at the end of the current state's clip; it counts on through loops.
  float NormalizedTime() const;

  // Takes a transition, moves on in time, poses the nodes and fires the events passed. The frame loop calls it.
  void Advance(float seconds);
  static void AdvanceAll(float seconds);

  float speed = 1;

  auto Authored() { return std::tie(_graph, speed); }

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override;
  void Enter(AnimId state, float normalizedTime, float fadeSeconds);
  void TakeTransition();
  float WeightOf(const AnimatorGraph::State& state, const AnimatorGraph::Motion& motion) const;
  void WritePose(const AnimatorGraph::State& state);
  void FireEvents(const AnimatorGraph::State& state);

  std::shared_ptr<const AnimatorGraph> _graph;
  std::unique_ptr<Playback> _playback;
};

}  // namespace Engine
