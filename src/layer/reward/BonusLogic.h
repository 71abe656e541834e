#pragma once

#include <vector>

#include "data/reward/PrizeData.h"
#include "layer/BaseLogic.h"

namespace App::Layer::Game {

class Bonus;
class ILogicWorldAccess;

// The key-chest stage: it deals the prizes and counts the keys. Its layer grants the prizes and shows the ads.
class BonusLogic : public BaseLogic {
 public:
  enum class eState { None, Init, Ready, Run, WaitingAd, Finish };

  void Init(ILogicWorldAccess& world, Bonus& bonus);
  // Prepares a stage, which begins when the logic is added. With `firstBonusAsBest` the first chest holds the best.
  void Setup(const std::vector<BonusData>& bonusDatas, int keyCount, int addKeyCount, bool firstBonusAsBest);
  void OnAddedUpdater() override;
  // Closes the chests and gives the screen back to the world.
  void Clear();

  // The layer's answers to OnRequestAdKey and OnRequestAdNoThanks. False leaves the offer standing.
  void KeyAddAdResult(bool result, int addKeyCount);
  void NoThanksResult(bool result);

  eState State = eState::None;
  // Before the chest opens: grant the prize here, so that the counter counts up to the new total.
  Callback<void(const BonusData&)> OnOnceResult;
  // With every prize of the stage, opened or not, in the order they were dealt.
  Callback<void(const std::vector<BonusData>&)> OnEnd;
  Action OnRequestAdKey;
  Action OnRequestAdNoThanks;
  bool EnableAdditionalAnimation = false;

 private:
  bool IsIn(eState state) const { return CurrentUpdateEnabled() && State == state; }
  void OnSelectBox(int cellIndex);
  void OnRequestAd();
  void OnRequestNoThanksAd();
  void OnRequestEnd();

  void ShowCoinsAfter(const BonusData& prize);
  void Finish();

  Ref<ILogicWorldAccess> _world;
  Ref<Bonus> _bonus;
  int _keyCount = 0;
  std::vector<BonusData> _bonusDatas;
  std::vector<bool> _bonusOpens;
  int _dataIndex = -1;  // of the last prize given out
};

}  // namespace App::Layer::Game
