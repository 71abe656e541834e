/*
 * Tests the gauge that fills towards a prize, in its two views, a light slider and a ring.
 * LaunchView picks the scene and the paths of one view and so has to come first; Show then plays
 * the gauge from one value to another, and Leave ends a showing that no button has ended. The
 * parameterised tests expect the same choices and prizes from both views, while the plain ones
 * look at what a single view draws. The last test checks the rounding to whole percents without a
 * run.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "layer/reward/RewardStagesTest.h"
#include "ui/reward/percent/PercentBonusLightSlider.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

constexpr const char* kRaise = "Canvas/AdPercentAddButton";
const auto kOffersRaise = UnorderedElementsAre("AdPercentAddButton", "NoThanksAdPercentAdd");
const auto kOffersPrize = UnorderedElementsAre("AdGetButton", "NoThanksGet");

class GaugeTest : public RewardStagesTest {
 protected:
  // The views live in different scenes and write their number at different paths, so the folder
  // and the number's path change together.
  void LaunchView(bool lightSlider, const std::string& ads = "fill") {
    folder = lightSlider ? "PercentBonus/PercentBonusLightSlider/" : "PercentBonus/PercentBonusPercentCircle/";
    _numberPath = lightSlider ? "BgSlider_background/PercentText" : "Canvas/Percent/PercentTextArea/PercentText";
    Launch(lightSlider ? "rewards" : "rewards-arena", ads);
  }
  void Show(int before, int after, int frames = kSettleFrames) {
    stages->ShowGauge(ePrizeType::Actor, "hero", before, after);
    game->RunFrames(frames);
  }
  void Leave() {
    stages->gauge.OnRequestEnd();
    game->RunFrames(1);
  }
  // The number has to be visible: for a missing text TextAt gives an empty string, on which stoi
  // throws.
  int Percent() { return std::stoi(TextAt(_numberPath)); }

 private:
  std::string _numberPath;
};

class EitherGaugeTest : public GaugeTest, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Views, EitherGaugeTest, Bool(),
                         [](auto info) { return info.param ? "LightSlider" : "Circle"; });

TEST_P(EitherGaugeTest, CountsUpWithATickForEachPercentAndIsRaisedOnlyOnce) {
  LaunchView(GetParam());
  // After 22 frames the count has not begun, so the old value stands and no button is offered.
  Show(40, 53, 22);
  EXPECT_EQ(Percent(), 40);
  EXPECT_THAT(Choices(), IsEmpty());
  game->RunFrames(kSettleFrames);
  EXPECT_EQ(Percent(), 53);
  // From 40 to 53 there are 13 steps, with one vibration for each.
  EXPECT_THAT(game->Do("events")["vibrations"], SizeIs(13));
  EXPECT_THAT(Choices(), kOffersRaise);

  WatchVideo(kRaise, false);
  EXPECT_EQ(Percent(), 53);
  EXPECT_THAT(Choices(), kOffersRaise);

  WatchVideo(kRaise);
  // The raise is worth 20 points: 53 + 20 = 73. It is not offered a second time, although the
  // gauge is not full.
  EXPECT_EQ(Percent(), 73);
  EXPECT_THAT(Choices(), ElementsAre("NextButton"));
  Tap("Canvas/NextButton");
  EXPECT_TRUE(stages->isWorldShown);
}

TEST_P(EitherGaugeTest, ARaiseThatFillsTheGaugeFreesTheFighterAndOffersIt) {
  LaunchView(GetParam());
  Show(60, 80);
  const Engine::Ref<Animator> rig = At("Actors/pool").Child(0).Require("root/body").GetInChildren<Animator>();
  // At 80 the fighter is held in the first instant of its pose; the raise of 20 fills the gauge
  // and sets it moving.
  EXPECT_EQ(rig->CurrentState(), AnimId("pose"));
  EXPECT_EQ(rig->NormalizedTime(), 0);

  WatchVideo(kRaise);
  EXPECT_NE(rig->CurrentState(), AnimId("pose"));
  EXPECT_GT(rig->NormalizedTime(), 0);
  EXPECT_THAT(Choices(), kOffersPrize);

  WatchVideo("Canvas/AdGetButton", false);
  EXPECT_THAT(stages->granted, IsEmpty());
  WatchVideo("Canvas/AdGetButton");
  EXPECT_THAT(stages->granted, ElementsAre(Data::PrizeData{.avatar_key = "hero"}));
}

TEST_P(EitherGaugeTest, WithoutAdsBothOffersCanOnlyBeDeclined) {
  LaunchView(GetParam(), "none");
  // At 40 points the raise is refused, at 100 the prize itself; without ads the refusal is the
  // only button in both cases.
  for (auto [points, refusal] : {std::pair{40, "NoThanksAdPercentAdd"}, {100, "NoThanksGet"}}) {
    Show(20, points);
    EXPECT_THAT(Choices(), ElementsAre(refusal));
    Tap(std::string("Canvas/") + refusal);
    EXPECT_TRUE(stages->isWorldShown);
    game->RunFrames(1);
  }
}

TEST_P(EitherGaugeTest, AFailedVideoOrInterstitialBringsTheOfferBack) {
  LaunchView(GetParam(), "fail");
  Show(20, 40);
  Tap(kRaise);
  game->RunFrames(kSettleFrames * 2);
  EXPECT_EQ(Percent(), 40);

  PercentBonusLogic::Result answer;
  // Keeps the answer function instead of showing an interstitial, so the test decides when the
  // request ends and how. Until then no button may be pressed.
  stages->gauge.OnRequestPercentUpAdNoThanks = [&](const auto&, auto result) { answer = result; };
  Tap("Canvas/NoThanksAdPercentAdd");
  EXPECT_THAT(Choices(), IsEmpty());
  answer(false);
  answer(true);  // nobody is waiting any more
  game->RunFrames(kSettleFrames);
  EXPECT_FALSE(stages->isWorldShown);
  EXPECT_THAT(Choices(), Contains("NoThanksAdPercentAdd"));
}

TEST_P(EitherGaugeTest, AnUnknownSkinAndAZeroMaximumStillShow) {
  LaunchView(GetParam());
  for (ePrizeType type : {ePrizeType::Actor, ePrizeType::Weapon}) {
    // The last argument is the maximum: zero points of zero must read as 0 percent.
    stages->ShowGauge(type, "nobody", 0, 0, 0);
    game->RunFrames(30);
    // Taking the error here also empties the list, which the fixture's destructor expects to find
    // empty.
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("nobody")));
    EXPECT_EQ(Percent(), 0);
    Leave();
  }
}

TEST_F(GaugeTest, TheLightSliderTurnsGoldWhenFullAndBackForTheNextPrize) {
  LaunchView(true);
  // A reference, so the later checks see the camera's present colour without fetching it again.
  const Color& background = At("Camera").Get<Camera>()->backgroundColor;
  Show(80, 100);
  EXPECT_FLOAT_EQ(background.b, 70 / 255.f);
  EXPECT_TRUE(IsShown("BgSlider_background/CompleteText"));
  EXPECT_FALSE(IsShown("BgSlider_background/CompleteTextEffect"));
  Leave();

  // Left while still folded, it must not stay so.
  Show(0, 20, 3);
  Leave();
  Show(0, 20);
  EXPECT_EQ(background, Color::Bytes(69, 129, 255));
  EXPECT_EQ(Percent(), 20);
  // Equal scales on both axes show that nothing is left of the fold in which the short showing was
  // cut off.
  EXPECT_FLOAT_EQ(At("Actors").LocalScale().x, At("Actors").LocalScale().y);
}

TEST_F(GaugeTest, TheLightSliderCanShowTheRingInstead) {
  LaunchView(true);
  auto& view = *At("Canvas").GetInParents<PercentBonusLightSlider>();
  // The mode is changed after the launch, so InitView has to run again before the gauge is shown.
  view.percentUiMode = PercentBonusLightSlider::ePercentUi::Circle;
  view.InitView();
  Show(80, 100);
  EXPECT_EQ(TextAt("Canvas/Percent/PercentTextArea/PercentText"), "100");
  EXPECT_FALSE(IsShown("BgSlider_background"));
}

TEST_F(GaugeTest, TheCircleLightsItsPrizeOnlyWhenFull) {
  LaunchView(false);
  const auto brightnessAt = [this](int points) {
    stages->ShowGauge(ePrizeType::Weapon, "rocket", 60, points);
    game->RunFrames(kSettleFrames);
    // The colour is read before Leave, while the prize is still on show.
    const float blue = At("Weapon/weapon").GetInChildren<MeshRenderer>()->color.b;
    Leave();
    return blue;
  };
  const float dimmed = brightnessAt(80);
  // A second showing at 80 must not dim the prize again: the factor of 0.6 applies to the full
  // colour, not to what the last showing left.
  EXPECT_FLOAT_EQ(brightnessAt(80), dimmed);
  EXPECT_FLOAT_EQ(brightnessAt(100) * 0.6f, dimmed);
}

TEST(WholePercentTest, TruncatesButNeverLosesAWholePercent) {
  // A hundredth such as 0.01 has no exact float and may lie just below its true value, so plain
  // truncation could lose a percent.
  for (int percent = 0; percent <= 100; ++percent) EXPECT_EQ(WholePercent(static_cast<float>(percent) / 100), percent);
  EXPECT_EQ(WholePercent(0.375f), 37);
  // 99.9 is cut to 99, so a gauge that is not quite full does not read 100.
  EXPECT_EQ(WholePercent(0.999f), 99);
}

}  // namespace
}  // namespace App::Layer::Game
