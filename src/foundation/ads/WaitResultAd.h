#pragma once

#include <string_view>
#include <vector>

#include "foundation/ads/AdResult.h"
#include "foundation/state/SimpleStateMachine.h"

namespace App::Ad {

// Turns the events of one shown ad, which come in no fixed order, into one result.
// After the close it waits a number of updates, because a video's reward may be reported late.
class WaitResultAd {
 public:
  enum class eState { None = -1, Ready = 1, Play = 3, WaitingPlayResult = 5, Result = 6 };

  WaitResultAd() = default;
  WaitResultAd(const WaitResultAd&) = delete;
  WaitResultAd& operator=(const WaitResultAd&) = delete;

  void Init();
  void Update() { _stateMachine.Run(); }

  // `tryPlay` starts the show and tells whether it could. During a show, the callback gets the result of that show.
  void Play(ResultCallback callback, Callback<bool()> tryPlay);
  // The same with the TryPlayFunc given last.
  void Play(ResultCallback callback);
  // The owner calls this from its callback, to be ready for the next request.
  void ResetOnceResult();

  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdShowFailedEvent();

  eState CurrentState() const { return _stateMachine.CurrentState(); }
  int CurrentStateCount() const { return _stateMachine.CurrentCounter(); }

  Callback<bool()> TryPlayFunc;
  // Reduces what was reported to one result. Without it the result is Rewarded.
  Callback<eResultState(const std::vector<eResultState>&)> ResultCalcFunc;
  int MaxWaitResultCount = 120;
  bool EnableLog = false;

 private:
  void TryPlay();
  void UpdateWaitingPlayResult();
  void CompleteWithFailure();
  void Complete();
  // Traces an event, and passes `isAccepted` through.
  bool Accept(std::string_view event, bool isAccepted) const;
  void Trace(std::string_view step, std::string_view countName = {}) const;

  Lib::SimpleStateMachine<eState> _stateMachine;
  std::vector<ResultCallback> _playResultCallbacks;
  std::vector<eResultState> _playResultList;
  int _currentWaitResultCount = 0;
};

}  // namespace App::Ad
