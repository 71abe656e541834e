#pragma once

#include <map>
#include <utility>

#include "foundation/Prelude.h"

namespace App {

// A table from state to action.
template <class State>
class StateAction {
 public:
  void SetAction(State state, Engine::Action action) { _actions[state] = std::move(action); }

  // Runs the state's action. False when the state is not registered.
  bool Action(State state) const {
    const auto found = _actions.find(state);
    if (found == _actions.end()) return false;
    found->second();
    return true;
  }

 private:
  std::map<State, Engine::Action> _actions;
};

}  // namespace App
