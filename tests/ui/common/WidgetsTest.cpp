/*
 * Checks the small shared pieces of the interface one by one: number texts, the coin counter,
 * offer and decline buttons, the fade cover, screen fits, billboards and prize icons. Most tests
 * build a widget with the same builder functions as the content and then drive it by frames, by
 * screen size or by the save. The coin counter is stepped by hand instead, so that its passes can
 * be counted exactly.
 */
#include "content/kit/Icons.h"
#include "content/widgets/Widgets.h"
#include "data/GlobalModel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"
#include "ui/common/AdButtonAnimation.h"
#include "ui/common/Amounts.h"
#include "ui/common/Billboards.h"
#include "ui/common/CoinUI.h"
#include "ui/common/PrizeSpriteUtil.h"
#include "ui/common/ScreenFits.h"

namespace {

using namespace App;
using namespace App::Content;
using namespace App::Layer::Game::UI;

class Widgets : public TestRun {
 protected:
  Ui _canvas = Ui::Overlay(Root(), "Canvas", Theme::kPhoneCanvas, 0);
};

class CoinCounter : public Widgets {
 protected:
  std::string ShownAfter(int passes) {
    // ManagedUpdate is called directly, so no frame runs in between. With 0 passes this just reads
    // the text as it stands.
    for (int pass = 0; pass < passes; ++pass) _coins.ManagedUpdate();
    return _coins.GetNode().Require("Count").Get<Text>()->text;
  }

  CoinUI& _coins = AddCoinCounter(_canvas, "Coins").Get<CoinUI>();
};

TEST(Amounts, AreGroupedByThousands) {
  // The minus sign must not count as a digit, or -123456 would get a comma right behind it.
  for (const auto& [amount, text] : std::map<int, std::string>{
           {0, "0"}, {999, "999"}, {1000, "1,000"}, {-123456, "-123,456"}, {INT_MAX, "2,147,483,647"}}) {
    EXPECT_EQ(GroupThousands(amount), text);
  }
}

TEST_F(CoinCounter, CountsEvenlyAndEndsOnTheExactNumberHoweverLarge) {
  // The count takes 30 passes of 33.33 each: after 2 it is 66.7, shown as 67, after 29 it is
  // 966.7, shown as 967, and the 30th lands on 1,000.
  _coins.SetCoinAnimation(0, 1000);
  EXPECT_EQ(ShownAfter(0), "0");
  EXPECT_EQ(ShownAfter(2), "67");
  EXPECT_EQ(ShownAfter(27), "967");
  EXPECT_EQ(ShownAfter(1), "1,000");

  // This is 16,777,217, the first whole number that a float cannot hold, so the last pass has to
  // show the integer itself and not an interpolated value.
  _coins.SetCoin((1 << 24) + 1, true);
  EXPECT_EQ(ShownAfter(30), "16,777,217");
  // A length of zero must finish in one pass rather than divide by zero.
  _coins.AnimationFrameLength = 0;
  _coins.SetCoin(INT_MAX, true);
  EXPECT_EQ(ShownAfter(1), "2,147,483,647");
}

TEST_F(CoinCounter, FollowsTheSaveFromTheNumberItShowsUntilItIsSet) {
  GlobalModel::User().Coin = 100;
  EXPECT_EQ(ShownAfter(1), "100");
  _coins.IsEnableAnimationCount = true;
  // From 100 to 400, ten of 30 passes give 200. The change to 800 then starts a new count from the
  // 200 on show, and 15 passes cover half of the 600 that remain, giving 500.
  GlobalModel::User().Coin = 400;
  EXPECT_EQ(ShownAfter(10), "200");
  GlobalModel::User().Coin = 800;
  EXPECT_EQ(ShownAfter(15), "500");
  _coins.IsEnableAnimationCount = false;
  EXPECT_EQ(ShownAfter(1), "800");

  // After SetCoin the counter no longer follows the save, which still holds 800.
  _coins.SetCoin(5, false);
  EXPECT_EQ(ShownAfter(3), "5");
}

TEST_F(Widgets, AnOfferPulsesOnlyWhileItCanBePressed) {
  auto& button = MakeAdOfferButton(_canvas.Child("Offer", {160, 60}), "Get").Get<Button>();
  AdButtonAnimation animation(button);
  const auto pulsesWhen = [&](bool interactable) {
    // std::exchange sets the new state and hands the old one to the animation, which can then
    // compare the two. A scale other than one after 0.4 seconds counts as a pulse.
    animation.OnUpdateInteractable(std::exchange(button.interactable, interactable));
    RunSeconds(0.4f);
    return button.GetNode().LocalScale() != kOne;
  };
  animation.Pop();
  EXPECT_EQ(button.GetNode().LocalScale(), kZero);
  EXPECT_FALSE(pulsesWhen(false)) << "the pop ends at rest";
  EXPECT_TRUE(pulsesWhen(true));
  EXPECT_FALSE(pulsesWhen(false));
  // A button that is not active must not start pulsing when it becomes pressable.
  button.GetNode().SetActive(false);
  EXPECT_FALSE(pulsesWhen(true));
}

TEST_F(Widgets, NoThanksComesLateEachTimeItIsShown) {
  const Ui link = MakeNoThanksButton(_canvas.Child("NoThanks", {160, 40}).Hidden());
  for (int showing = 0; showing < 2; ++showing) {
    // Switching it off and on again has to restart the delay, so the second showing waits as long
    // as the first. The checks at 1.9 and 2.1 seconds enclose the moment at which it appears.
    link.GetNode().SetActive(false).SetActive(true);
    RunSeconds(1.9f);
    EXPECT_FALSE(link.Get<Button>().AcceptsInput() || link.Get<CanvasGroup>().alpha > 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(link.Get<Button>().AcceptsInput() && link.Get<CanvasGroup>().alpha == 1);
  }
}

TEST_F(Widgets, TheCoverStartsOverWhenShownAgainAndHidesAtTheEnd) {
  Node& fade = Build(Root(), "ScreenFadeIn", BuildScreenFadeIn).SetActive(true);
  const auto& cover = *fade.Require("Canvas/Cover").Get<CanvasGroup>();
  RunSeconds(0.8f);
  EXPECT_LT(cover.alpha, 0.5f);
  // Showing it again in the middle of the fade must bring back full cover. It is still active 0.8
  // seconds later, so the time already spent does not count.
  fade.SetActive(false).SetActive(true);
  RunFrames(1);
  EXPECT_EQ(cover.alpha, 1);
  RunSeconds(0.8f);
  EXPECT_TRUE(cover.GetNode().IsActiveSelf());
  RunSeconds(0.4f);
  EXPECT_FALSE(cover.GetNode().IsActiveSelf());
}

TEST_F(Widgets, TheFitsFollowTheScreensShape) {
  Node& eye = Root().AddChild("Camera");
  const auto& camera = eye.Add<Camera>();
  eye.Add<OrthoResize>();
  eye.Add<PerspectiveResize>();
  const Ui inner = _canvas.Child("Inner").With<SimpleInnerArea>();
  struct Case {
    int width;
    int height;
    float orthoSize;
    float fov;
    float innerScale;
  };
  // The base shape is 540 by 960, a ratio of 0.5625. At 500 by 1000 the orthographic size becomes
  // 3 * 0.5625 / 0.5 = 3.375, and at 700 wide the inner scale is 0.5625 / 0.7 = 0.8036. At 750
  // wide both cameras are back at their base values, and the very narrow screen stays at 170
  // degrees.
  for (const Case& c :
       {Case{540, 960, 3, 60, 1}, Case{500, 1000, 3.375f, 68.46f, 1}, Case{700, 1000, 2.411f, 47.38f, 0.8036f},
        Case{750, 1000, 3, 60, 0.75f}, Case{100, 1000, 16.875f, 170, 1}}) {
    SCOPED_TRACE(c.width);
    Screen::Resize(c.width, c.height);
    RunFrames(12);
    EXPECT_NEAR(camera.orthographicSize, c.orthoSize, 0.001f);
    EXPECT_NEAR(camera.fieldOfView, c.fov, 0.01f);
    EXPECT_NEAR(inner.GetNode().LocalScale().x, c.innerScale, 0.001f);
    // Whatever its scale, the inner area still spans the full height of the screen.
    EXPECT_NEAR(inner.GetRect().ScreenRect().height, c.height, 0.1f);
  }
}

TEST_F(Widgets, TheSafeAreaMakesRoomForALateBannerAndSurvivesAScreenOfNoSize) {
  const Ui area = MakeSafeArea(_canvas.Child("SafeArea"));
  RunFrames(1);
  Screen::SetBottomInset(0.1f);
  // A frame at size zero must leave nothing behind that spoils the next layout. Afterwards the
  // inset of 0.1 takes 96 of the 960 pixels at the bottom.
  Screen::Resize(0, 0);
  RunFrames(1);
  Screen::Resize(540, 960);
  RunFrames(1);
  EXPECT_THAT(area.GetRect().ScreenRect().Min(), IsNear(Vec2(0, 96), 0.01f));
}

TEST_F(Widgets, AnUprightBillboardTurnsWithoutTipping) {
  Root().AddChild("Camera").SetLocalEuler({40, 30, 0}).Add<Camera>();
  Node& sign = Root().AddChild("Sign");
  sign.Add<BillboardAxissY>();
  RunFrames(2);
  EXPECT_THAT(sign.Up(), IsNear(kUp, 1e-4f));
  // The camera's yaw of 30 turned by half a circle gives 210; its pitch of 40 is dropped.
  EXPECT_THAT(sign.Forward(), IsNear(Euler(0, 210, 0) * kForward, 1e-4f));
}

TEST_F(Widgets, ACoinPrizeShowsThePileThatFitsIt) {
  const StringSprites coins = CoinIcons();
  // Both limits are inclusive: an amount equal to the line keeps the smaller pile, and one coin
  // more moves to the next.
  const int small = GlobalModel::Settings().coinSmallIconLine;
  const int mid = GlobalModel::Settings().coinMidIconLine;
  for (const auto& [amount, name] : std::map<int, std::string>{
           {0, ""}, {small, "coin_one"}, {small + 1, "coin_mid"}, {mid, "coin_mid"}, {mid + 1, "coin_high"}}) {
    EXPECT_EQ(PrizeSpriteUtil::FindSprite({.coin = amount}, {}, {}, coins), coins.Get(name)) << amount;
  }
}

}  // namespace
