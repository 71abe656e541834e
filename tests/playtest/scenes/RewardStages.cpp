/*
 * Runs the three reward screens on their own and answers for the game around them. On start the
 * services and the global model come up first, and then each logic object is joined to its screen
 * and given its callbacks. A Show call sets a logic object going and adds it to the updater; the
 * end callbacks of the chests and the gauge clear them and take them out again. Requests for ads
 * go through ShowVideo or Decline, and the prizes reported are collected in granted.
 */
#include "playtest/scenes/RewardStages.h"

#include "content/Sounds.h"
#include "content/rewards/RewardScreens.h"
#include "data/GlobalModel.h"
#include "engine/platform/Input.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/sound/SoundIF.h"
#include "playtest/TestScene.h"
#include "ui/reward/Bonus.h"
#include "ui/reward/PercentBonus.h"
#include "ui/reward/SelectGet.h"

namespace App::Layer::Game {
namespace {

using Answer = Callback<void(bool)>;

// Only Rewarded counts as true, so every other result reaches the screen as a plain no.
Ad::ResultCallback WhetherRewarded(Answer answer) {
  return [answer](Ad::eResultState result) { answer(result == Ad::eResultState::Rewarded); };
}

void ShowVideo(Answer answer) {
  Ad::AdSingleton::Instance()->ShowRewardAd(Ad::AdSingleton::eRewardPlacement::Extra_Keys, WhetherRewarded(answer));
}

// With no interstitial at hand the answer is true at once, so the screen goes on without waiting
// for an ad. Otherwise the result of the ad decides.
void Decline(Answer answer) {
  const auto ads = Ad::AdSingleton::Instance();
  ads->IsAvailableInterstitialAd() ? ads->ShowInterstitialAd(WhetherRewarded(answer)) : answer(true);
}

RewardStages& BuildStages(Node& root) {
  Content::BuildSound(root.AddChild("Sound"));
  Content::BuildKeyChests(root.AddChild("Bonus"));
  Content::BuildPercentBonus(root.AddChild("PercentBonus"));
  Content::BuildSelectGet(root.AddChild("SelectGet"));
  return root.Add<RewardStages>();
}

const TestScene kPlatformScene("rewards", [](Node& root) { BuildStages(root); });
// The mode is changed on the component that has just been added, before OnStart passes it to the
// model and the screens.
const TestScene kArenaScene("rewards-arena", [](Node& root) { BuildStages(root).isPlatformMode = false; });

}  // namespace

void RewardStages::ShowChests(const std::vector<BonusData>& prizes, bool bestFirst) {
  chests.Setup(prizes, GlobalModel::Settings().MaxKeyCount, GlobalModel::Settings().AdAddKeyCount, bestFirst);
  _updater.Add(chests);
}

void RewardStages::ShowGauge(ePrizeType type, const std::string& key, int beforePoint, int currentPoint, int maxPoint) {
  const Data::PercentBonusDef prize{{.PrizeType = type, .Key = key}};
  // The assignment inside the call also remembers the points as the running total, to which a
  // watched video adds later.
  gauge.Setup(&prize, beforePoint, _gaugePoint = currentPoint, maxPoint);
  _updater.Add(gauge);
}

void RewardStages::ShowCards(const std::vector<Data::PrizeData>& prizes) {
  _updater.Add(cards);
  cards.Show(prizes);
}

void RewardStages::OnStart() {
  MirelHelper::Init();
  GameAnalyticsHelper::Init();
  Ad::AdSingleton::Startup();
  SoundIF::SetSoundSwitch([] { return true; });
  GlobalModel::Init(isPlatformMode, 2);
  HostChests();
  HostGauge();
  HostCards();
}

void RewardStages::OnUpdate() {
  // The keys are read before the base class updates, so a stage opened here already gets its first
  // update in this frame.
  if (Input::KeyPressed("C")) ShowChests(GlobalModel::GetCurrentBonusTable(), true);
  if (Input::KeyPressed("F")) ShowGauge(ePrizeType::Actor, "hero", 20, 40);
  // From 80 to 100 with the default maximum of 100 the gauge fills up, whereas F stops at 40.
  if (Input::KeyPressed("G")) ShowGauge(ePrizeType::Actor, "angel", 80, 100);
  if (Input::KeyPressed("W")) ShowGauge(ePrizeType::Weapon, "rocket", 60, 80);
  if (Input::KeyPressed("S")) ShowCards(GlobalModel::GetSelectGetNotHavingPrizeList());
  ManagedUpdaterRoot::OnUpdate();
}

void RewardStages::HostChests() {
  Bonus& screen = *GetNode().GetInChildren<Bonus>(true);
  screen.Init(isPlatformMode);
  chests.Init(*this, screen);
  chests.EnableAdditionalAnimation = isPlatformMode;
  chests.OnOnceResult = [this](const BonusData& prize) {
    // The prize is noted as well as paid, so a test can read from granted what was reported.
    granted.push_back(prize);
    GlobalModel::User().Coin += prize.coin;
  };
  chests.OnRequestAdKey = [this] {
    // The result is passed on even when the video was not watched, because the logic is waiting
    // for an answer either way.
    ShowVideo([this](bool watched) { chests.KeyAddAdResult(watched, GlobalModel::Settings().AdAddKeyCount); });
  };
  chests.OnRequestAdNoThanks = [this] { Decline([this](bool done) { chests.NoThanksResult(done); }); };
  chests.OnEnd = [this](const auto&) {
    chests.Clear();
    _updater.Remove(chests);
  };
}

void RewardStages::HostGauge() {
  PercentBonus& screen = *GetNode().GetInChildren<PercentBonus>(true);
  screen.Init(isPlatformMode);
  gauge.Init(*this, screen);
  gauge.OnRequestEnd = [this] {
    gauge.Clear();
    _updater.Remove(gauge);
  };
  gauge.OnRequestPercentUpAd = [this](const auto&, auto answer) {
    ShowVideo([this, answer](bool watched) {
      // The total is updated and handed over in one step: starting from 40, a watched video
      // reports 40 plus percentUpByAd, and an abandoned one reports 40 again.
      answer(watched, _gaugePoint += watched ? GlobalModel::Settings().percentUpByAd : 0);
    });
  };
  gauge.OnRequestGetAd = [this](const Data::PercentBonusDef& row, auto answer) {
    // The prize is copied out of the row now, because the answer comes after the video and the
    // reference may no longer be valid by then.
    ShowVideo([this, prize = row.ToPrize(), answer](bool watched) {
      answer(watched);
      // The logic has its answer by now. Without the reward the gauge stays open; with it the
      // gauge closes through the same callback that the logic itself uses.
      if (!watched) return;
      granted.push_back(prize);
      gauge.OnRequestEnd();
    });
  };
  // Declining is handled alike for both offers, so one generic lambda serves the two callbacks.
  gauge.OnRequestGetAdNoThanks = gauge.OnRequestPercentUpAdNoThanks = [](const auto&, auto answer) { Decline(answer); };
}

void RewardStages::HostCards() {
  SelectGet& screen = *GetNode().GetInChildren<SelectGet>(true);
  screen.Init();
  cards.Init(screen);
  cards.OnSelect = [this](const Data::PrizeData& prize) { granted.push_back(prize); };
}

}  // namespace App::Layer::Game
