/*
 * Walks from a fresh start to the screens where the tests meet an ad. A road picks a save and
 * remote values that bring the offer up, hands them to Begin, and goes the rest of the way by
 * touches. Begin reads supply and seed, so both must be set before the road is taken. Possessions
 * is compared before and after an ad.
 */
#pragma once

#include "play/FlowRun.h"

// The roads to the offers. Each starts the game with that supply of ads.
class AdFlow : public FlowRun {
 public:
  using FlowRun::kSkipAd, FlowRun::kSkipNoThanks, FlowRun::kWinAd, FlowRun::kWinNoThanks;
  // The shop's cell of a prize whose gauge was filled.
  static constexpr const char* kEarnedSkin = "SPSkin/Page0/Cell3/Wrap/Button";

  void ToRoulette() {
    Begin(Json::object(), WithoutGauge());
    Win();
  }
  void ToLoss() {
    Begin(Json::object(), Json::object());
    Lose();
  }
  void ToGauge() { WinInArena(At(0)); }
  void ToFullGauge() { WinInArena(At(0, {{"BonusPercent", 99}})); }
  void ToLastKeySpent() {
    // The save holds two keys but three chests get opened, so the win has to bring the third.
    WinInArena(At(3, WithoutGauge({{"KeyCount", 2}})));
    OpenChest(0);
    Press(kCloseReveal);
    OpenChest(1);
    OpenChest(2);
  }
  void ToShop() {
    Begin(Json::object(), At(kTwoPlatforms, WithoutGauge()));
    OpenShop();
    Press("Tabs/Button (2)");
  }
  void ToShopOverBattle() {
    Begin(Json::object(), WithoutGauge());
    OpenShop();
    Press("Tabs/Button (2)");
  }
  void ToLastAffordableLevel() {
    // The coins must cover this one press and then fall short, so that the ad's button takes over.
    Begin(Json::object(), At(kTwoPlatforms, {{"Coin", 250}}));
    Press("LevelUpTotalButton");
  }
  void ToLastAffordableInk() {
    Begin(Arena(), {{"Coin", 150}});
    Press("LevelUpInkButton");
  }
  void ToArenaBoss() {
    Begin(Arena(), At(3));
    Press("StartButton");
  }
  void ToJump() {
    Begin({{"remote", {{"Bouns_v1", "custom"}, {"adBetweenPlatform", "1"}}}}, At(kTwoPlatforms));
    Until(Mode::Home);
    OutwaitPacing();
    BeginFight();
    KnockOutOpponents();
  }

 protected:
  void Begin(Json services, Json save) {
    services["ads"] = supply;
    Start({.services = std::move(services), .save = std::move(save), .seed = seed});
  }
  // Lets 90 seconds of game time pass, so that pacing cannot be the reason why an interstitial is
  // missing.
  void OutwaitPacing() { Run(90 * Engine::Runtime::kFramesPerSecond); }
  // What ads can give.
  Json Possessions() {
    Json possessions = Do("save");
    // Opponents that are enabled count too, so only the difference between two calls tells of a
    // new ally.
    possessions["allies"] =
        std::ranges::count(Layer().World().NpcLiveInfos(), true, &App::Layer::Game::NpcLiveInfo::isEnable);
    possessions["outOfKeys"] = Layer().GetNode().Require("Bonus/Canvas/NoThanksButton").IsActiveSelf();
    return possessions;
  }

  std::string supply = "fill";
  uint64_t seed = 1;

 private:
  void WinInArena(Json save) {
    Begin(Arena(), std::move(save));
    WinPlainly();
  }
};
