#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

namespace Engine {

class Node;

// The name of a parameter or state, hashed once.
class AnimId {
 public:
  constexpr AnimId() = default;
  constexpr AnimId(const char* name) : AnimId(std::string_view(name)) {}
  AnimId(const std::string& name) : AnimId(std::string_view(name)) {}
  constexpr AnimId(std::string_view name) : _hash(2166136261u) {
    for (char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  }

  constexpr explicit operator bool() const { return _hash != 0; }
  constexpr auto operator<=>(const AnimId&) const = default;

 private:
  uint32_t _hash = 0;
};

// The states of an Animator and the ways between them. Authored once and shared by every animator that plays it.
struct AnimatorGraph {
  // A clip, weighted by a float parameter when its state blends several.
  struct Motion {
    Clip clip;
    AnimId weight;
  };
  struct State {
    AnimId name;
    std::vector<Motion> motions;  // none: everything rests
    AnimId speed;                 // a float parameter that multiplies the state's pace
    std::function<void(Node& animatorNode)> onExit;
  };
  struct Condition {
    enum class Test { IsTrue, IsFalse, Trigger, Equals, NotEquals, Greater, Less };
    AnimId parameter;
    Test test = Test::IsTrue;
    float value = 0;
  };
  struct Transition {
    AnimId from;  // none: from any state but `to`
    AnimId to;
    std::vector<Condition> when;  // all must hold; a trigger is used up by the transition
    float fadeSeconds = 0;
    bool afterEnd = false;  // only once the clip of `from` has played through
  };
  struct Default {
    AnimId parameter;
    float value = 0;
  };

  std::vector<State> states;            // the first is the entry state
  std::vector<Transition> transitions;  // the first that applies is taken, one a frame
  std::vector<Default> defaults;        // other parameters start at 0

  State& AddState(AnimId name, Clip clip) { return states.emplace_back(State{name, {{std::move(clip)}}}); }
};

}  // namespace Engine
