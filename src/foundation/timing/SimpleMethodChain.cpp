/*
 * Runs a list of steps in which each one gets a completion callback and the next starts when that
 * callback reports success. RunFrom starts a step, OnStepDone moves to the next index or ends the
 * run with an error. Each completion carries the key of its run, which is how late reports are
 * told apart.
 */
#include "foundation/timing/SimpleMethodChain.h"

#include "engine/scene/Routine.h"

namespace App {
namespace {

Routine RunAfter(float seconds, SimpleMethodChain::Step step, SimpleMethodChain::Completion done) {
  co_yield WaitSeconds{seconds};
  step(done);
}

}  // namespace

SimpleMethodChain::Step SimpleMethodChain::Immediate(Action action) {
  return [action = std::move(action)](const Completion& done) {
    action();
    done(true);
  };
}

SimpleMethodChain::Step SimpleMethodChain::Delayed(Step step, float seconds, Component& host) {
  return [step = std::move(step), seconds, host = Ref<Component>(host)](const Completion& done) {
    // Checked before the wait begins, since the routine runs on the host.
    if (!host || !host->IsActiveAndEnabled()) return done(false);
    host->StartRoutine(RunAfter(seconds, step, done));
  };
}

bool SimpleMethodChain::Add(Step step) {
  if (_isRunning) return false;
  _steps.push_back(std::move(step));
  return true;
}

void SimpleMethodChain::Run(Action onComplete, Callback<void(int)> onError, int startIndex) {
  _onComplete = std::move(onComplete);
  _onError = std::move(onError);
  ++_runKey;
  RunFrom(std::max(startIndex, 0));
}

void SimpleMethodChain::RunFrom(int index) {
  // Cleared before the final callback, so that callback may already add steps. A start index past
  // the end completes at once.
  _isRunning = index < static_cast<int>(_steps.size());
  if (!_isRunning) return _onComplete();
  // The completion may outlive the chain, so it holds a reference that is tested before use.
  _steps[index]([chain = Ref<SimpleMethodChain>(this), runKey = _runKey, index](bool success) {
    if (chain && chain->_runKey == runKey) chain->OnStepDone(index, success);
  });
}

void SimpleMethodChain::OnStepDone(int index, bool success) {
  if (success) return RunFrom(index + 1);
  _isRunning = false;
  _onError(index);
}

}  // namespace App
