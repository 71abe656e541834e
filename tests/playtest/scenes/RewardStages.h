#pragma once

#include "layer/reward/BonusLogic.h"
#include "layer/reward/PercentBonusLogic.h"
#include "layer/reward/SelectGetLogic.h"
#include "layer/world/ILogicWorldAccess.h"

namespace App::Layer::Game {

// The three reward stages without a battle, under a host that shows their ads and notes what they report.
// It is the root of the scenes "rewards" and "rewards-arena". Keys: C chests, F a fighter's gauge, G the same filling
// up, W a weapon's gauge, S the cards.
class RewardStages : public ManagedUpdaterRoot, private ILogicWorldAccess {
 public:
  void ShowChests(const std::vector<BonusData>& prizes, bool bestFirst);
  void ShowGauge(ePrizeType type, const std::string& key, int beforePoint, int currentPoint, int maxPoint = 100);
  void ShowCards(const std::vector<Data::PrizeData>& prizes);

  bool isPlatformMode = true;
  bool isWorldShown = true;
  std::vector<Data::PrizeData> granted;

  BonusLogic chests;
  PercentBonusLogic gauge;
  SelectGetLogic cards;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void HostChests();
  void HostGauge();
  void HostCards();

  void SetActive(bool isActive) override { isWorldShown = isActive; }
  void SetCameraAsDefaultTransform() override {}
  Node& GetTransform() const override { return GetNode(); }
  const Actor::WorldActorRef& Actors() const override { throw std::logic_error("a reward stage has no fighters"); }
  void SetActiveActorNamePlate(bool, bool, bool) override {}
  Game::GirlInPrison* GirlInPrison() const override { return nullptr; }
  int PlatformLength() const override { return 0; }

  int _gaugePoint = 0;
};

}  // namespace App::Layer::Game
