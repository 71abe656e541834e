/*
 * Runs one reward chest through two states, stepped by ManagedFixedUpdate. Clear puts it into
 * Ready, where it fidgets at intervals. Open fills in the prize while it is still hidden and
 * switches to Open, whose first steps start the lid animation and then swap the box for the
 * result. Init must come first, since it stores the root that every lookup starts from.
 */
#include "ui/reward/chests/CellIconController.h"

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"

namespace App::Layer::Game {
namespace {

constexpr AnimId kIdleTrigger = "idle";
constexpr AnimId kJumpTrigger = "jump";
constexpr AnimId kOpenTrigger = "open";
constexpr AnimId kStartState = "Ani_tresure_start";
constexpr AnimId kIdleState = "Ani_tresure_idle";
constexpr AnimId kJumpState = "Ani_tresure_jump";

constexpr int kSettleSteps = 120;
constexpr int kFidgetIntervalSteps = 480;
constexpr int kFidgetSpreadSteps = 60;
constexpr int kRevealStep = 15;

}  // namespace

void CellIconController::Init(Node& root) {
  _root = root;
  _stateMachine.SetAction(eState::Ready, [this] { UpdateReady(); });
  _stateMachine.SetAction(eState::Open, [this] { UpdateOpen(); });
  Clear();
}

void CellIconController::Clear() {
  ShowResult(false);
  _objResult.Require(_root).SetLocalScale(1);
  _prize.Show(_root, {}, 0);

  Animator& animator = _objBoxAnimator.Require(_root);
  // A trigger still pending from the last round would otherwise fire as soon as the start state
  // plays.
  for (AnimId trigger : {kIdleTrigger, kJumpTrigger, kOpenTrigger}) animator.ResetTrigger(trigger);
  // ShowResult(false) has already switched the box on, so an animator that is inactive here has a
  // hidden parent further up.
  if (animator.GetNode().IsActiveInHierarchy()) animator.Play(kStartState);
  _stateMachine.SetState(eState::Ready);
}

void CellIconController::Open(Sprite prizeIcon, int coins) {
  _prize.Show(_root, std::move(prizeIcon), coins);
  _stateMachine.SetState(eState::Open);
}

void CellIconController::UpdateReady() {
  const int step = _stateMachine.CurrentCounter();
  if (step == 1) randomReady = Random::Range(0, kFidgetSpreadSteps);
  // With randomReady 20 the chest fidgets at steps 580, 1060 and so on. The first condition rules
  // out step 100, where the remainder is 0 as well.
  if (step > kSettleSteps && (step + randomReady - kSettleSteps) % kFidgetIntervalSteps == 0) Fidget();
}

void CellIconController::UpdateOpen() {
  const int step = _stateMachine.CurrentCounter();
  if (step == 1) _objBoxAnimator.Require(_root).SetTrigger(kOpenTrigger);
  if (step == kRevealStep) ShowResult(true);
}

// Half of the time the chest changes between idling and hopping.
void CellIconController::Fidget() {
  Animator& animator = _objBoxAnimator.Require(_root);
  const AnimId state = animator.CurrentState();
  const int roll = Random::Range(0, 4);
  // The two rolls differ when the chest is neither idling nor jumping, as in its start state: 0
  // then makes it jump and 1 makes it idle.
  if (roll == 0) animator.SetTrigger(state == kJumpState ? kIdleTrigger : kJumpTrigger);
  if (roll == 1) animator.SetTrigger(state == kIdleState ? kJumpTrigger : kIdleTrigger);
}

void CellIconController::ShowResult(bool shown) {
  _objResult.Require(_root).SetActive(shown);
  _objBox.Require(_root).SetActive(!shown);
}

}  // namespace App::Layer::Game
