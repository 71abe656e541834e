#pragma once

#include "data/reward/PrizeDef.h"
#include "layer/BaseLogic.h"

namespace App::Layer::Game {

class ILogicWorldAccess;
class PercentBonus;

// The gauge that fills towards a prize skin. It admits one of the screen's requests at a time and hands it to the
// layer, which shows the ad and answers through the callback it is given, at once or later.
class PercentBonusLogic : public BaseLogic {
 public:
  enum class eState { None, Inited, Ready, Run, WaitingADResult, Finish };

  using Result = Callback<void(bool result)>;
  using RaiseResult = Callback<void(bool result, int nextPercent)>;
  template <class Answer>
  using Request = Callback<void(const Data::PercentBonusDef&, Answer)>;

  // After the screen's own Init.
  void Init(ILogicWorldAccess& world, PercentBonus& percentBonus);
  // Prepares a showing, which begins when the logic is added.
  void Setup(const Data::PercentBonusDef* percentBonusDef, int beforePoint, int currentPoint, int maxPoint);
  void OnAddedUpdater() override;
  // Gives the screen back to the world.
  void Clear();

  eState State = eState::None;
  // After answering true, the layer grants the prize and leaves the screen by itself.
  Request<Result> OnRequestGetAd;
  Request<RaiseResult> OnRequestPercentUpAd;
  // Answering true to either refusal raises OnRequestEnd.
  Request<Result> OnRequestGetAdNoThanks;
  Request<Result> OnRequestPercentUpAdNoThanks;
  Action OnRequestEnd;

 private:
  // Moves on only from `from`, and only while added. The lock that ads put on the other logics does not count here.
  bool TryMove(eState from, eState to);
  bool TryAsk() { return TryMove(eState::Run, eState::WaitingADResult); }
  bool TryAnswer(bool ends) { return TryMove(eState::WaitingADResult, ends ? eState::Finish : eState::Run); }

  void OnPercentRequestGetAd();
  void OnPercentRequestPercentUpAd();
  void OnPercentRequestEnd();
  // Both refusals: `tellScreen` is the screen's outcome that belongs to `request`.
  void Refuse(const Request<Result>& request, void (PercentBonus::*tellScreen)(bool));

  Ref<ILogicWorldAccess> _world;
  Ref<PercentBonus> _percentBonus;
  Data::PercentBonusDef _percentBonusDef;
};

}  // namespace App::Layer::Game
