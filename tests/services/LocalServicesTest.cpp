// The local services behind the game's facades, operated by real taps.
#include "engine/platform/Screen.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/sound/SoundBGM.h"
#include "foundation/sound/SoundIF.h"
#include "playtest/Playtest.h"
#include "services/local/LocalPublisher.h"
#include "support/Files.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace testing;
using Ad::AdSingleton;
using enum Ad::eResultState;

// AWatchedVideoHoldsTheGameAndRewardsOnlyAfterItsClose expects no result 115 frames after the
// close. ExpectToEndWith then runs 240 more, so a result may come late but has to be in by then.
constexpr int kRewardWaitFrames = 120;
// The gap is cut to whole seconds, taken at 30 frames each, and one more frame steps past its end:
// 10 seconds would give 301.
constexpr int kPacingFrames = static_cast<int>(Services::LocalPublisher::kInterstitialGapSeconds) * 30 + 1;

class LocalServicesTest : public Test {
 protected:
  // Reads the game unconditionally, so each test has to call Start before it ends.
  ~LocalServicesTest() override { EXPECT_THAT(_game->TakeErrors(), IsEmpty()); }

  // With the music playing.
  void Start(const std::string& servicesJson = "{}") {
    // The settings have to be on disk before the game is constructed over the same home folder. A
    // second Start in one test destroys the running game first, then builds the new one in that
    // folder.
    WriteServicesJson(_home.Path(), servicesJson);
    _game.emplace(PlaytestOptions{.home = _home.Path(), .scene = "services"});
    _game->RunFrames(1);
    SoundIF::SetAdAfterPlayFlag(true);
    SoundIF::PlayBGM();
    _game->RunFrames(30);
    // Reading the events also uses them up, so this drops what the startup and the music left
    // behind.
    _game->Do("events");
    _results.clear();
  }

  Ad::ResultCallback Record() {
    return [this](Ad::eResultState result) { _results.push_back(result); };
  }
  void ShowRewarded() { Ads().ShowRewardAd(AdSingleton::eRewardPlacement::TotalLevel_Upgrade, Record()); }
  static AdSingleton& Ads() { return *AdSingleton::Instance(); }
  // The command isn't told the kind, so events of other kinds that come with this read are lost to
  // later calls.
  std::vector<std::string> Take(const char* kind) { return _game->Do("events")[kind]; }

  // Probes both channels: the effect must leave exactly one event, or none when muted, and the
  // music must agree. It consumes the pending events, so check those first.
  void ExpectSound(bool isOn) {
    SoundIF::PlaySE("15_tap");
    EXPECT_EQ(Take("sounds").size(), isOn ? 1u : 0u);
    EXPECT_EQ(Scenes::Find("Sound")->Get<SoundBGM>()->Source().IsPlaying(), isOn);
  }
  // Compares the whole list after a long wait, so a callback that fires twice fails as surely as
  // one that never fires.
  void ExpectToEndWith(const std::vector<Ad::eResultState>& results) {
    _game->RunFrames(2 * kRewardWaitFrames);
    EXPECT_EQ(_results, results);
    ExpectSound(true);
  }

  // Declared before the game so that it is destroyed after it: the folder outlives the game that
  // uses it.
  TempFolder _home;
  std::optional<Playtest> _game;
  std::vector<Ad::eResultState> _results;
};

TEST_F(LocalServicesTest, AWatchedVideoHoldsTheGameAndRewardsOnlyAfterItsClose) {
  Start();
  const float timeBefore = Time::Now();
  ShowRewarded();
  _game->RunFrames(600);
  // Exact equality is meant: the 600 frames run, but the game's clock must not move at all.
  EXPECT_EQ(Time::Now(), timeBefore);
  // The placement TotalLevel_Upgrade is reported under the name Power_Upgrade.
  EXPECT_THAT(Take("ads"), ElementsAre("rewarded shown Power_Upgrade", "rewarded earned"));
  // A control behind the ad can't be tapped, and the command tells so by throwing.
  EXPECT_ANY_THROW(_game->Do("tap List/Privacy"));
  ExpectSound(false);

  _game->Do("tap RewardedAd/Close");
  _game->RunFrames(kRewardWaitFrames - 5);
  EXPECT_THAT(_results, IsEmpty());
  ExpectToEndWith({Rewarded});
}

TEST_F(LocalServicesTest, AVideoClosedEarlyIsSkipped) {
  for (const char* close : {"tap RewardedAd/Close", "key Escape"}) {
    Start();
    ShowRewarded();
    // Long enough for the video to accept being closed, too short for the reward, which the test
    // above gets by waiting 600 frames.
    _game->RunFrames(130);
    _game->Do(close);
    // Closing doesn't bring the sound back at once; it returns with the result, which
    // ExpectToEndWith waits for.
    ExpectSound(false);
    ExpectToEndWith({Skip});
  }
}

TEST_F(LocalServicesTest, UnavailableAndFailedAdsFailAtOnce) {
  for (const std::string supply : {"none", "fail"}) {
    Start(R"({"ads": ")" + supply + R"("})");
    // Lets the pacing gap pass first, so that the supply alone decides whether an interstitial is
    // available.
    _game->RunFrames(kPacingFrames);
    // With "fail" an ad claims to be available and fails only when shown; with "none" there is
    // nothing to offer.
    EXPECT_EQ(Ads().IsAvailableRewardAd(), supply == "fail");
    EXPECT_EQ(Ads().IsAvailableInterstitialAd(), supply == "fail");
    ShowRewarded();
    Ads().ShowInterstitialAd(Record());
    // No frame has run since the two requests, so both callbacks must have been called from inside
    // them.
    EXPECT_THAT(_results, SizeIs(2));
    ExpectToEndWith({Fail, Fail});
    EXPECT_FALSE(Ads().IsAvailableInterstitialAd()) << "a failure must restart the pacing";
    // Without a banner nothing is cut off the bottom of the screen.
    EXPECT_EQ(Screen::SafeArea().y, 0);
  }
}

TEST_F(LocalServicesTest, InterstitialsArePacedAndCloseOnlyAfterTheirCountdown) {
  Start();
  for (size_t shown = 1; shown <= 2; ++shown) {
    // Holds in both rounds: the gap counts from the start of the game and again from the previous
    // ad.
    EXPECT_FALSE(Ads().IsAvailableInterstitialAd());
    _game->RunFrames(kPacingFrames);
    ASSERT_TRUE(Ads().IsAvailableInterstitialAd());
    Ads().ShowInterstitialAd(Record());
    // Comes before the countdown is over and must be ignored: 70 frames later the sound is still
    // off.
    _game->Do("key Escape");
    _game->RunFrames(70);
    ExpectSound(false);
    _game->Do("tap InterstitialAd/Close");
    // The results add up over the rounds, so the second one expects two entries. An interstitial
    // that was shown to its end reports Rewarded too.
    ExpectToEndWith(std::vector(shown, Rewarded));
  }

  // Here the remote values block interstitials, so even a full gap doesn't make one available.
  Start(R"({"remote": {"Bouns_v1": "custom", "blockInterstitial": "1"}})");
  _game->RunFrames(kPacingFrames);
  EXPECT_FALSE(Ads().IsAvailableInterstitialAd());
}

TEST_F(LocalServicesTest, TheSafeAreaEndsAtTheBannerOnAnyScreen) {
  Start();
  for (const auto& [width, height] : {std::pair(540, 1200), {672, 960}, {810, 1440}}) {
    Screen::Resize(width, height);
    _game->RunFrames(2);
    // The banner is 50 units high on a 405 by 720 layout, scaled by the tighter side. For 540 by
    // 1200 the factors are 1.33 and 1.67, so the area starts at about 67 pixels; for 810 by 1440
    // both are 2, which gives 100.
    EXPECT_NEAR(Screen::SafeArea().y, 50 * std::min(width / 405.f, height / 720.f), 1);
  }
}

TEST_F(LocalServicesTest, ThePublisherAnswersEachRequestOnce) {
  using Status = GameAnalyticsHelper::ProgressionStatus;
  Start(R"({"consentRequired": true})");
  int answers = 0;
  for (auto status : {Status::Undefined, Status::Start, Status::Complete, Status::Fail}) {
    GameAnalyticsHelper::ProgressionLevel(3, status, [&answers] { ++answers; });
  }
  MirelHelper::OpenPrivacy([&answers] { ++answers; });
  _game->Do("tap PrivacyPage/Panel/Close");

  std::vector<AttAuthorizationStatus> consents;
  // Escape counts as a refusal, which is why the last two answers are both Denied.
  for (const char* command : {"tap Panel/Allow", "tap Panel/Deny", "key Escape"}) {
    MirelHelper::RequestAttAuthorization([&consents](auto status) { consents.push_back(status); });
    _game->Do(command);
  }
  _game->RunFrames(30);
  EXPECT_EQ(answers, 4);
  EXPECT_THAT(consents, ElementsAre(AttAuthorizationStatus::Authorized, AttAuthorizationStatus::Denied,
                                    AttAuthorizationStatus::Denied));
  _game->Do("tap Canvas/Tile");
  // Other reports may be present as well; the link is the one that the tap on the tile adds.
  EXPECT_THAT(Take("reports"), IsSupersetOf({"level 3 started", "level 3 completed", "level 3 failed",
                                             "link https://games.example.com/pebblewink"}));
}

TEST_F(LocalServicesTest, AMalformedSettingsFileIsIgnoredWholeWithOneLine) {
  // Each object also holds a valid consentRequired, so the check below shows that one bad entry
  // discards the good ones too. The second text is valid JSON but not an object.
  for (const char* json : {R"({"consentRequired": true,)", "[]", R"({"consentRequired": true, "ads": "lots"})",
                           R"({"consentRequired": true, "remote": {"ptp": 0}})",
                           R"({"consentRequired": true, "promotionUrl": "file:///etc/passwd"})"}) {
    int lines = 0;
    // Has to listen before Start, because the complaint is logged while the game starts. The
    // comparison adds 1 for each line that names the file.
    const Log::Listener listener(
        [&](Log::Level, std::string_view line) { lines += line.find("services.json") != line.npos; });
    Start(json);
    EXPECT_EQ(lines, 1) << json;
    EXPECT_FALSE(MirelHelper::IsAttAuthorizationRequired());
    EXPECT_TRUE(Ads().IsAvailableRewardAd());
  }
}

}  // namespace
}  // namespace App
