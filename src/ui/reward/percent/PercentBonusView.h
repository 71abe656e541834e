#pragma once

#include "data/reward/PrizeDef.h"
#include "foundation/state/SimpleStateMachine.h"
#include "ui/common/ItemStage.h"
#include "ui/reward/percent/PercentBonusButtons.h"
#include "ui/reward/percent/PercentReadouts.h"

namespace App::Layer::Game {

// What both views of the prize gauge do: show the prize, count the gauge up with a tick for every percent, make the
// offer that suits it, and wait for the outcome of the one tap that it accepts.
// A character holds a pose until the gauge is full, and then dances.
class PercentBonusView : public ItemStage {
 public:
  enum class eState { NotInit = -1, None, InAnimation, CountUpDelay, CountUpPercent, Result, WaitFin };

  virtual void InitView();
  // False when the row's prize is no skin.
  bool Setup(const Data::PercentBonusDef& def, int beforePoint, int currentPoint, int maxPoint);
  // Once the view is visible.
  void StartShowing();
  // After a request that came to nothing.
  void OfferAgain();
  // After an ad that raised the gauge.
  void CountOnTo(int newPoint);
  eState State() const { return _stateMachine.CurrentState(); }

  void ManagedUpdate() override;
  void ManagedFixedUpdate() override;

  PercentBonusRequests requests;

 protected:
  struct Manner {
    float countUpDelaySec = 0;
    bool animatedButtons = false;
  };
  explicit PercentBonusView(Manner manner) : _manner(manner) {}

  virtual PercentReadout& Readout() = 0;
  // The new prize is on the stage.
  virtual void OnPrizeSetUp() = 0;
  // The view has come into sight. It calls BeginCount when it is ready.
  virtual void PlayInAnimation() { BeginCount(); }
  virtual void OnCountAnnounced() {}
  // In each step of a count that ends on a full gauge, with the share of its time that has passed.
  virtual void OnFilling(float /*share*/) {}
  virtual void OnFilled() {}

  void BeginCount() { _stateMachine.SetState(eState::CountUpDelay); }

 private:
  void UpdateCountUpDelay();
  void UpdateCountUpPercent();
  void UpdateResult();
  void OnTap(std::string_view sound, Action PercentBonusRequests::*request);

  bool IsFull() const { return _currentPoint >= _maxPoint; }
  // How full the gauge is when `share` of the count has passed.
  float FractionAt(float share) const;
  PercentBonusButtons::Offer DueOffer() const;
  // Null while a weapon is shown.
  Animator* ActorAnimator() const;
  void SetActorPosing(bool isPosing);

  ObjectItem<Node> _objBgCircle{"BG/OutCircle"};

  Manner _manner;
  PercentBonusButtons _buttons;
  Lib::SimpleStateMachine<eState> _stateMachine;
  int _beforePoint = 0;
  int _currentPoint = 0;
  int _maxPoint = 0;
  float _stateSec = 0;
  int _danceId = 0;
  bool _isAddedPointByAd = false;
};

}  // namespace App::Layer::Game
