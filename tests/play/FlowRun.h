#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/GlobalModel.h"
#include "layer/SceneLayer.h"
#include "layer/world/BattleWorld.h"
#include "play/GameRun.h"

// Walks the real game from screen to screen by touches. Only the fights are staged: the loser is simply put over the
// edge, so that these tests are quick and do not depend on the balance.
// Buttons are named by the ending of their path. Whatever waits throws when its patience runs out.
class FlowRun : public GameRun {
 protected:
  using Mode = App::Layer::Game::SceneLayer::Mode;
  using STATE = App::Layer::Game::IBattle::STATE;

  static constexpr const char* kWinAd = "GameWinCoinAd/root/Ad/ButtonContinue";
  static constexpr const char* kWinNoThanks = "GameWinCoinAd/root/Ad/NoThanks";
  static constexpr const char* kSkipAd = "GameLoseSkipAd/root/ButtonSkip";
  static constexpr const char* kSkipNoThanks = "GameLoseSkipAd/root/NoThanks";
  static constexpr const char* kShopBack = "SkinSelectPanel/SafeArea/BackButton";
  static constexpr const char* kCloseReveal = "Canvas/CloseButton";
  // A rewarded ad's answer comes this long after its card has closed.
  static constexpr int kAnswerFrames = 120;

  // Platform levels, counted from 0.
  static constexpr int kTwoPlatforms = 1;
  static constexpr int kMowing = 3;
  static constexpr int kBossWithKey = 5;

  // A save at that level, with these other members.
  static Json At(int level, Json members = Json::object());
  // Members of a save in which no gauge follows a win.
  static Json WithoutGauge(Json members = Json::object());
  static Json Arena() { return Example("arena"); }

  static App::Layer::Game::SceneLayer& Layer() { return *Sight::Layer(); }
  static App::Layer::Game::Actor::PCController& Player() { return *Layer().World().Actors().pc; }
  static const App::Data::SettingsData& Settings() { return App::GlobalModel::Settings(); }
  // The path starts at the scene layer.
  static bool Shows(const std::string& path) { return Layer().GetNode().Require(path).IsActiveInHierarchy(); }
  static bool CanPress(const std::string& button);
  Json Saved(const char* member) { return Do("save").at(member); }
  // One list of the journal. The others are forgotten with it.
  std::vector<std::string> Heard(const char* kind);

  void Run(int frames) { Game().RunFrames(frames); }
  // These give the frames that it took.
  int Until(const std::string& what, const std::function<bool()>& isDone);
  int Until(Mode mode);
  int Until(STATE state);
  int UntilOffered(const std::string& button);
  void Press(const std::string& button);
  void Draw();

  // From the intro, the home screen or the drawing pad into the fight.
  void BeginFight();
  void KnockOutOpponents();
  // Both begin the fight too, and stop at the start of the result's dance.
  void Win();
  void Lose();
  // Wins and turns the roulette's ad down.
  void WinPlainly();
  void OpenShop(const std::string& button = "SkinButton");
  void OpenChest(int index);

  // Both stop as the card closes, before the answer.
  void WatchAd();
  void CloseAdEarly() { Press("RewardedAd/Close"); }
  void AwaitAnswer() { Run(kAnswerFrames + 2); }
  // The bot, who declines and closes everything, must get from here into a fight with its controls showing.
  void ExpectNotStuck();
};
