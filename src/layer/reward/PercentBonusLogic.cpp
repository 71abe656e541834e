/*
 * Stands between the percent prize's screen and the layer that shows the ads. A request moves the
 * state from Run to WaitingADResult and goes out with a callback; the answer moves it back to Run
 * or on to Finish, and is then passed to the screen. Since both steps go through TryMove, a second
 * tap during an ad or a repeated answer has no effect.
 */
#include "layer/reward/PercentBonusLogic.h"

#include "foundation/vibration/VibrateWrap.h"
#include "layer/world/ILogicWorldAccess.h"
#include "ui/reward/PercentBonus.h"

namespace App::Layer::Game {

void PercentBonusLogic::Init(ILogicWorldAccess& world, PercentBonus& percentBonus) {
  _world = world;
  _percentBonus = percentBonus;

  PercentBonusRequests& requests = percentBonus.Requests();
  requests.OnRequestEnd = [this] { OnPercentRequestEnd(); };
  requests.OnRequestGetAd = [this] { OnPercentRequestGetAd(); };
  requests.OnRequestPercentUpAd = [this] { OnPercentRequestPercentUpAd(); };
  requests.OnRequestGetAdNoThanks = [this] { Refuse(OnRequestGetAdNoThanks, &PercentBonus::ResultGetNoThanksByAd); };
  requests.OnRequestPercentUpAdNoThanks = [this] {
    Refuse(OnRequestPercentUpAdNoThanks, &PercentBonus::ResultPercentAddNoThanksByAd);
  };

  _updater.Add(percentBonus);
  State = eState::Inited;
}

void PercentBonusLogic::Setup(const Data::PercentBonusDef* percentBonusDef, int beforePoint, int currentPoint,
                              int maxPoint) {
  if (State == eState::None) return;
  // The copy lets later requests pass a definition by reference even when the caller gave null;
  // the screen itself still receives the pointer.
  _percentBonusDef = percentBonusDef ? *percentBonusDef : Data::PercentBonusDef{};
  _percentBonus->Setup(percentBonusDef, beforePoint, currentPoint, maxPoint);
  State = eState::Ready;
}

void PercentBonusLogic::OnAddedUpdater() {
  BaseLogic::OnAddedUpdater();
  if (State == eState::None) return;
  _world->SetActive(false);
  _percentBonus->GetNode().SetActive(true);
  _percentBonus->StartShowing();
  State = eState::Run;
}

void PercentBonusLogic::Clear() {
  if (State == eState::None) return;
  _percentBonus->GetNode().SetActive(false);
  _world->SetActive(true);
  State = eState::Finish;
}

bool PercentBonusLogic::TryMove(eState from, eState to) {
  if (!currentUpdateEnabled || State != from) return false;
  State = to;
  return true;
}

void PercentBonusLogic::OnPercentRequestGetAd() {
  if (!TryAsk()) return;
  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  OnRequestGetAd(_percentBonusDef, [this](bool result) {
    // A true answer ends the showing, a false one returns to Run so the player can choose again.
    if (TryAnswer(result)) _percentBonus->ResultGetByAd(result);
  });
}

void PercentBonusLogic::OnPercentRequestPercentUpAd() {
  if (!TryAsk()) return;
  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  OnRequestPercentUpAd(_percentBonusDef, [this](bool result, int nextPercent) {
    // Returns to Run whatever the result, because raising the percentage does not close the
    // screen.
    if (TryAnswer(false)) _percentBonus->ResultPercentAddByAd(result, nextPercent);
  });
}

void PercentBonusLogic::OnPercentRequestEnd() {
  if (TryMove(eState::Run, eState::Finish)) OnRequestEnd();
}

void PercentBonusLogic::Refuse(const Request<Result>& request, void (PercentBonus::*tellScreen)(bool)) {
  if (!TryAsk()) return;
  request(_percentBonusDef, [this, tellScreen](bool result) {
    if (!TryAnswer(result)) return;
    ((*_percentBonus).*tellScreen)(result);
    // The state is Finish by now, so an end request that the screen makes while being told the
    // result is dropped and the layer hears of the end once.
    if (result) OnRequestEnd();
  });
}

}  // namespace App::Layer::Game
