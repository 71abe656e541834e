/*
 * Drives the gauge screen as a state machine. Setup builds the prize and waits in InAnimation,
 * StartShowing plays the entrance, and BeginCount leads through the delay and the count to Result,
 * where the due offer appears. A tap moves on to WaitFin and raises its request; the owner then
 * answers with OfferAgain, which returns to Result, or CountOnTo, which counts again from the old
 * value. Subclasses supply the readout and hook into the steps in between.
 */
#include "ui/reward/percent/PercentBonusView.h"

#include "actor/controller/PCController.h"
#include "data/GlobalModel.h"
#include "engine/math/Random.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"
#include "ui/common/Turning.h"

namespace App::Layer::Game {
namespace {

using Offer = PercentBonusButtons::Offer;

constexpr float kCountUpSec = 0.4f;

constexpr AnimId kPoseState = "pose";
constexpr AnimId kIsPosing = "pose_anim";
constexpr AnimId kAnimSpeed = "anim_speed";
constexpr AnimId kIsDancing = "is_bonus_anim";
constexpr AnimId kDanceIndex = "bonus_anim_index";
constexpr int kDanceCount = 4;

int PercentThatAnAdAdds() {
  const Data::SettingsData& settings = GlobalModel::Settings();
  // A gain of 5 with a maximum of 20 gives 25. Integer division rounds down, so 1 of 3 gives 33,
  // and a maximum of zero gives 0 instead of a division by zero.
  return settings.percentMax > 0 ? settings.percentUpByAd * 100 / settings.percentMax : 0;
}

}  // namespace

void PercentBonusView::InitView() {
  ItemStage::Init();
  _buttons.Init(GetNode(), _manner.animatedButtons, [this](auto sound, auto request) { OnTap(sound, request); });
  _stateMachine.SetAction(eState::CountUpDelay, [this] { UpdateCountUpDelay(); });
  _stateMachine.SetAction(eState::CountUpPercent, [this] { UpdateCountUpPercent(); });
  _stateMachine.SetAction(eState::Result, [this] { UpdateResult(); });
  _stateMachine.SetState(eState::None);
}

bool PercentBonusView::Setup(const Data::PercentBonusDef& def, int beforePoint, int currentPoint, int maxPoint) {
  // Nothing has been changed yet at this point, so a refused row leaves the previous prize and
  // state as they were.
  if (!def.IsSkin()) return false;
  _beforePoint = beforePoint;
  _currentPoint = currentPoint;
  _maxPoint = maxPoint;
  _isAddedPointByAd = false;
  _buttons.SetPercentUpLabel(PercentThatAnAdAdds());
  _buttons.Show(Offer::None);
  Readout().OnChangedPrize();
  Readout().SetPercent(FractionAt(0));

  if (def.PrizeType == ePrizeType::Weapon) {
    ShowWeapon();
    ReCreateWeapon(def.Key);
  } else {
    ShowActor();
    ReCreateActor(def.Key);
    Character()->SetActiveMoveParticle(false);
    _danceId = Random::Range(0, kDanceCount);
  }
  // The hook needs the new model in place, since a subclass may collect the renderers of the prize
  // here. The state is set after it, so StartShowing finds InAnimation whatever the hook did.
  OnPrizeSetUp();
  _stateMachine.SetState(eState::InAnimation);
  return true;
}

void PercentBonusView::StartShowing() {
  if (State() != eState::InAnimation) return;
  // Not in Setup: hiding the screen puts the character's animator back to its first state.
  SetActorPosing(true);
  PlayInAnimation();
}

void PercentBonusView::OfferAgain() {
  _buttons.Show(DueOffer());
  _stateMachine.SetState(eState::Result);
}

void PercentBonusView::CountOnTo(int newPoint) {
  // Going from 30 to 50 makes 30 the new start and 50 the goal, so the gauge continues from where
  // it stood.
  _beforePoint = std::exchange(_currentPoint, newPoint);
  _isAddedPointByAd = true;
  BeginCount();
}

void PercentBonusView::ManagedUpdate() {
  ItemStage::ManagedUpdate();
  _buttons.FollowAdAvailability();
}

void PercentBonusView::ManagedFixedUpdate() {
  ItemStage::ManagedFixedUpdate();
  // Clearing the clock before Run means that the first step of a state sees one delta, not the
  // time spent in the state before.
  if (_stateMachine.CurrentCounter() == 0) _stateSec = 0;
  _stateSec += Time::Delta();
  _stateMachine.Run();
  UI::TurnBackdrop(_objBgCircle.Require(this));
}

void PercentBonusView::UpdateCountUpDelay() {
  if (_stateMachine.CurrentCounter() == 0) OnCountAnnounced();
  Readout().SetPercent(FractionAt(0));
  if (_stateSec >= _manner.countUpDelaySec) _stateMachine.SetState(eState::CountUpPercent);
}

void PercentBonusView::UpdateCountUpPercent() {
  const float share = Clamp01(_stateSec / kCountUpSec);
  const float shareBefore = Clamp01((_stateSec - Time::Delta()) / kCountUpSec);
  Readout().SetPercent(FractionAt(share));
  // The previous step's share is worked out again to detect a new whole percent. There is at most
  // one tick per step: at 0.02 seconds a step, a count from 0 to 100 jumps 5 percent each time and
  // ticks 20 times.
  if (WholePercent(FractionAt(share)) != WholePercent(FractionAt(shareBefore))) {
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::WeakShort);
  }
  // This comes before the early return below so that the hook also receives the final share of 1.
  if (IsFull()) OnFilling(share);
  if (share < 1) return;

  _stateMachine.SetState(eState::Result);
  if (!IsFull()) return;
  SetActorPosing(false);
  Readout().PlayMaxPercentEffect();
  OnFilled();
}

void PercentBonusView::UpdateResult() {
  // Showing the offer in the first step alone keeps its pop animation from restarting in every
  // step.
  if (_stateMachine.CurrentCounter() == 0) _buttons.Show(DueOffer());
}

void PercentBonusView::OnTap(std::string_view sound, Action PercentBonusRequests::*request) {
  if (State() != eState::Result) return;
  SoundIF::PlaySE(sound);
  // The state changes before the request is raised. A second tap is then ignored, and a handler
  // that calls OfferAgain or CountOnTo straight away does not have its new state overwritten.
  _stateMachine.SetState(eState::WaitFin);
  _buttons.HideAdOffers();
  (requests.*request)();
}

float PercentBonusView::FractionAt(float share) const {
  // Guards the division. Otherwise, going from 30 to 50 with a maximum of 200, a share of 0.5
  // gives 40 / 200, or 0.2.
  if (_maxPoint <= 0) return 0;
  return Lerp(static_cast<float>(_beforePoint), static_cast<float>(_currentPoint), share) /
         static_cast<float>(_maxPoint);
}

Offer PercentBonusView::DueOffer() const {
  // A full gauge takes precedence over the ad flag, so a count that an ad completed still leads to
  // the prize.
  if (IsFull()) return Offer::TakePrize;
  return _isAddedPointByAd ? Offer::Next : Offer::AddPercent;
}

Animator* PercentBonusView::ActorAnimator() const {
  return IsWeaponMode() ? nullptr : Character()->CharAnim.CharAnim();
}

void PercentBonusView::SetActorPosing(bool isPosing) {
  Animator* animator = ActorAnimator();
  if (!animator) return;
  animator->SetBool(kIsPosing, isPosing);
  // The pose is held with a speed of 0. The dance flag and index are handed over in both cases, so
  // releasing the pose changes just the pose flag and the speed.
  animator->SetFloat(kAnimSpeed, isPosing ? 0 : 1);
  animator->SetBool(kIsDancing, true);
  animator->SetInt(kDanceIndex, _danceId);
  if (isPosing) animator->Play(kPoseState);
}

}  // namespace App::Layer::Game
