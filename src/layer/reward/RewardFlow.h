#pragma once

#include "layer/LayerAds.h"
#include "layer/StageProgress.h"
#include "layer/home/SkinSelectWrap.h"
#include "layer/reward/BonusLogic.h"
#include "layer/reward/PercentBonusLogic.h"

namespace App::Layer::Game {

// What may follow a won level: the percent prize's gauge, then the key chests. It puts their logics into the layer's
// list and takes them out again, shows their ads and grants their prizes.
class RewardFlow {
 public:
  RewardFlow(ManagedUpdater& layerUpdater, const LayerAds& ads, SkinSelectWrap& shop)
      : _layerUpdater(layerUpdater), _ads(ads), _shop(shop) {}

  void Init(Node& layer, ILogicWorldAccess& world, bool platformMode);
  // False when the level has earned neither.
  bool Start(const StageProgressCalcData& progress);
  void SetLockedByAd(bool locked);
  bool InPercentBonus() const { return _percentBonusLogic.CurrentUpdateEnabled(); }
  bool InKeyChests() const { return _bonusLogic.CurrentUpdateEnabled(); }

  Action OnLeftPercentBonus;
  Action OnFinished;

 private:
  void BindKeyChests();
  void OnEndBonus(const std::vector<BonusData>& prizes);
  void BindPercentBonus();
  void AddPercentByAd(const Data::PercentBonusDef& prize, const Callback<void(bool, int)>& answer);
  void GetPercentBonusAndChangeToHome(const Data::PercentBonusDef& prize);
  void LogicChangeToHomeOrBonusFromPercentBonus();
  bool ChestsAreWaiting() const;

  ManagedUpdater& _layerUpdater;
  const LayerAds& _ads;
  SkinSelectWrap& _shop;
  BonusLogic _bonusLogic;
  PercentBonusLogic _percentBonusLogic;
  bool _platformMode = false;
};

}  // namespace App::Layer::Game
