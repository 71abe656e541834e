#pragma once

#include "foundation/state/StateAction.h"

namespace App {
namespace Lib {

// A current state (-1 at first), one action for each state, and a count of the runs made in that state.
// An action sees counter 0 on its first run. One that sets its own state again does not get a fresh entry.
template <class State>
class SimpleStateMachine {
 public:
  void SetAction(State state, Action action) { _actions.SetAction(state, std::move(action)); }
  void SetState(State state) {
    _state = state;
    _counter = 0;
  }

  // Runs exactly one action: a state that it sets first runs on the next call.
  void Run() {
    const State before = _state;
    _actions.Action(before);
    _counter = _state == before ? _counter + 1 : 0;
  }

  State CurrentState() const { return _state; }
  int CurrentCounter() const { return _counter; }

 private:
  StateAction<State> _actions;
  State _state = static_cast<State>(-1);
  int _counter = 0;
};

}  // namespace Lib

using SimpleStateMachine = Lib::SimpleStateMachine<int>;

}  // namespace App
