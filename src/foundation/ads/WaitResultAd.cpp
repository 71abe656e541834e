/*
 * Runs one ad request as a state machine: Ready, Play during the show, WaitingPlayResult while
 * late events may still come, and Result until the owner resets it. Reports gather in
 * _playResultList, and Complete reduces them to one result for the queued callbacks. Init must
 * come first, and Update must keep running, since it alone moves the wait forward.
 */
#include "foundation/ads/WaitResultAd.h"

namespace App::Ad {

void WaitResultAd::Init() {
  _stateMachine.SetAction(eState::WaitingPlayResult, [this] { UpdateWaitingPlayResult(); });
  _stateMachine.SetState(eState::Ready);
}

void WaitResultAd::Play(ResultCallback callback, Callback<bool()> tryPlay) {
  TryPlayFunc = std::move(tryPlay);
  Play(std::move(callback));
}

// In None the callback is dropped without a call. Between a result and its reset it gets Fail at
// once.
void WaitResultAd::Play(ResultCallback callback) {
  Trace("Play");
  if (CurrentState() == eState::None) return;
  if (CurrentState() == eState::Result) return callback(eResultState::Fail);
  // Queued before TryPlay, which may fail and complete inside this call.
  _playResultCallbacks.push_back(std::move(callback));
  if (CurrentState() == eState::Ready) TryPlay();
}

void WaitResultAd::ResetOnceResult() {
  if (CurrentState() != eState::Result) return Trace("ResetOnceResult False");
  Trace("ResetOnceResult");
  _playResultCallbacks.clear();
  _playResultList.clear();
  _currentWaitResultCount = 0;
  _stateMachine.SetState(eState::Ready);
}

void WaitResultAd::RewardedVideoAdClosedEvent() {
  if (Accept("Ended", CurrentState() == eState::Play)) _stateMachine.SetState(eState::WaitingPlayResult);
}

// May come before or after the close. During the show it starts the wait itself, and a close that
// follows is then ignored.
void WaitResultAd::RewardedVideoAdRewardedEvent() {
  const bool isShowing = CurrentState() == eState::Play;
  if (!Accept("Rewarded", isShowing || CurrentState() == eState::WaitingPlayResult)) return;
  _playResultList.push_back(eResultState::Rewarded);
  if (isShowing) _stateMachine.SetState(eState::WaitingPlayResult);
}

void WaitResultAd::RewardedVideoAdShowFailedEvent() {
  if (Accept("ShowFailed", CurrentState() == eState::Play)) CompleteWithFailure();
}

void WaitResultAd::TryPlay() {
  _playResultList.clear();
  // Set before the show starts, so that events raised inside TryPlayFunc are accepted.
  _stateMachine.SetState(eState::Play);
  Trace("TryPlay Start");
  if (TryPlayFunc()) return Trace("TryPlay Fin");
  Trace("TryPlay Fail");
  CompleteWithFailure();
}

void WaitResultAd::UpdateWaitingPlayResult() {
  ++_currentWaitResultCount;
  Trace("UpdateWaitingPlayResult", "_currentWaitResultCount");
  // With a maximum of 120 the 120th update completes the request; with 0 the first one does.
  if (_currentWaitResultCount < MaxWaitResultCount) return;
  Trace("UpdateWaitingPlayResult OnComplete", "_currentWaitResultCount");
  Complete();
  Trace("UpdateWaitingPlayResult Fin", "_currentWaitResultSec");
}

void WaitResultAd::CompleteWithFailure() {
  _playResultList.push_back(eResultState::Fail);
  Complete();
}

void WaitResultAd::Complete() {
  // Must precede the callbacks, because ResetOnceResult works only in this state.
  _stateMachine.SetState(eState::Result);
  const eResultState result = ResultCalcFunc ? ResultCalcFunc(_playResultList) : eResultState::Rewarded;
  // A copy, since a callback resets the waiter and may make the next request.
  for (const ResultCallback& callback : std::vector(_playResultCallbacks)) callback(result);
}

bool WaitResultAd::Accept(std::string_view event, bool isAccepted) const {
  Trace(fmt::format("RewardedVideoAd{}Event {}", event, isAccepted ? "True" : "False"));
  return isAccepted;
}

// countName is just a label: the number printed after it is the wait count.
void WaitResultAd::Trace(std::string_view step, std::string_view countName) const {
  if (!EnableLog) return;
  const std::string count = countName.empty() ? "" : fmt::format("{} = {}", countName, _currentWaitResultCount);
  Log::Info("WaitResultAd:{} _stateMachine.CurrentState = {}{}", step, static_cast<int>(CurrentState()), count);
}

}  // namespace App::Ad
