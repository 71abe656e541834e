/*
 * Checks that each reward request gets exactly one result, whatever order the network's events
 * come in. A test calls Request, raises events of the scripted network by hand, runs frames to let
 * waits expire, and compares the results that the callbacks collected. The order of events and
 * frames within a test is what is being tested, so lines must not be swapped.
 */
#include "foundation/ads/AdSingleton.h"
#include "services/Services.h"
#include "support/TestRun.h"

namespace App::Ad {
namespace {

using namespace testing;
using enum eResultState;

// Shows nothing, so that a test can raise the events in the orders that a real network might.
struct ScriptedNetwork : Services::IAdNetwork {
  // Reports an ad as ready at once, so a request need not wait for loading.
  void LoadRewarded() override { rewarded.availabilityChanged(true); }
  void ShowRewarded(std::string_view) override {}
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  void LoadBanner() override {}
  void HideBanner() override {}
};

class WaitResultAdTest : public TestRun {
 protected:
  WaitResultAdTest() {
    // Installed before Startup, so the singleton meets this network from its first call.
    Services::Install(std::make_unique<ScriptedNetwork>());
    AdSingleton::Startup();
  }

  void Request(int placement = 0) {
    // The cast lets a test ask for a placement that does not exist.
    AdSingleton::Instance()->ShowRewardAd(static_cast<AdSingleton::eRewardPlacement>(placement),
                                          [this](eResultState result) { _results.push_back(result); });
  }

  std::vector<eResultState> _results;
};

TEST_F(WaitResultAdTest, ALateRewardCountsOnceAndALateFailureNotAtAll) {
  const auto& events = Services::Ads().rewarded;
  Request();
  events.closed();
  // After closing, the reward may still come for a while: 100 frames later it counts, whereas
  // below 120 frames without one give Skip.
  RunFrames(100);
  events.earned();
  events.showFailed();
  RunFrames(20);
  EXPECT_THAT(_results, ElementsAre(Rewarded));

  // No request is open, so this reward must not be saved up for the next one.
  events.earned();
  Request();
  events.closed();
  RunFrames(120);
  EXPECT_THAT(_results, ElementsAre(Rewarded, Skip));
}

TEST_F(WaitResultAdTest, ASecondRequestAndAnUnknownPlacementFailWithoutDisturbingTheFirst) {
  Request();
  Request();
  Request(12);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  Services::Ads().rewarded.earned();
  RunFrames(300);
  // Both later requests fail while the first is still open, so their results come before its own.
  EXPECT_THAT(_results, ElementsAre(Fail, Fail, Rewarded));
}

TEST_F(WaitResultAdTest, ACallbackMayBeEmptyOrMakeTheNextRequest) {
  AdSingleton::Instance()->ShowInterstitialAd(nullptr);
  // The open request must be cleared before its callback runs, or the one made inside would fail
  // as a second request.
  AdSingleton::Instance()->ShowRewardAd({}, [this](eResultState) { Request(); });
  Services::Ads().rewarded.showFailed();
  Services::Ads().rewarded.earned();
  RunFrames(120);
  EXPECT_THAT(_results, ElementsAre(Rewarded));
}

}  // namespace
}  // namespace App::Ad
