/*
 * Operates the battle's controls by touch and checks the requests, axis values and visibility that
 * follow. The stick is read through its axis, and the buttons through callbacks that add a word to
 * a string, so the order shows as well. The last test puts opponents around a camera and checks
 * where the arrow goes.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/ads/AdSingleton.h"
#include "ui/battle/BattleScreensTest.h"

namespace App::Layer::Game::UI {
namespace {

using FrontUITest = BattleScreensTest;

TEST_F(FrontUITest, TheStickFollowsTheFingerUpToItsRimAndFreezesWithoutPermission) {
  ui->JoyPad(true);
  RunFrames(1);
  auto& stick = ui->GetJoyPad();
  const Rect pad = RectTransform::Of(Control("Size/JoyStick/PadWrap/Pad")).ScreenRect();

  // A quarter of the width is half the way to the rim, hence an axis of 0.5.
  Down(pad.Center() + Vec2{pad.width / 4, 0});
  RunFrames(1);
  EXPECT_THAT(stick.Axis(), IsNear(Vec2(0.5f, 0), 1e-4f));
  // Twice as far as the rim: the axis stops at 1 and the thumb at the pad's edge.
  Move(pad.Center() + Vec2{0, pad.width});
  RunFrames(1);
  EXPECT_THAT(stick.Axis(), IsNear(Vec2(0, 1), 1e-4f));
  EXPECT_THAT(CenterOf(Control("Size/JoyStick/PadWrap/Pad/Thumb")), IsNear(Vec2(pad.Center().x, pad.Max().y), 0.01f));

  stick.PermitIsEnableUpdate = [] { return false; };
  Up();
  RunFrames(1);
  // The finger is up, but without permission the stick keeps its last value.
  EXPECT_THAT(stick.Axis(), IsNear(Vec2(0, 1), 1e-4f));
  // With no function set the stick updates freely, and the release it missed takes effect in the
  // next frame.
  stick.PermitIsEnableUpdate = nullptr;
  RunFrames(1);
  EXPECT_EQ(stick.Axis(), Vec2(0));
}

TEST_F(FrontUITest, AFingerThatIsAlreadyDownTakesTheStickWhenItAppears) {
  // The touch comes before the stick is shown, so there is no new press for it to react to.
  Down({500, 200});
  ui->JoyPad(true);
  RunFrames(2);
  EXPECT_GT(ui->GetJoyPad().Axis().x, 0.5f);
}

TEST_F(FrontUITest, EveryButtonCanBeReachedAndRaisesItsOwnRequest) {
  Ad::AdSingleton::Startup();
  std::string raised;
  // The returned function copies the pointer to the literal and refers to the shared string, so it
  // stays valid after this call.
  const auto note = [&](const char* request) { return [&raised, request] { raised += request; }; };
  ui->OnRequestToDraw.Add(note("draw "));
  ui->OnRequestOption.Add(note("option "));
  ui->OnRequestSoundDisable.Add(note("mute "));
  ui->OnRequestSkin.Add(note("skin "));
  ui->OnRequestWeaponSkin.Add(note("weapon "));
  ui->OnRequestToJoyStick.Add(note("stick "));
  // A single function, unlike the lists above: assigning another would replace it.
  ui->OnRequestBuyFriend = note("ally ");

  ui->JoyPad(true);
  ui->SetVisibleToDrawBtn(true);
  ui->SetVisibleOptionButton(true);
  ui->SetVisibleSoundChangeButtons(true);
  ui->SetVisibleSkinButton(true);
  ui->WeaponIcon(true, "unknown");
  // The wave banner and the warning are shown along with the buttons to prove that they don't
  // block them.
  screen->SelectPlatformWave(0, false);
  screen->Warning(true);
  RunSeconds(1);
  for (const char* path :
       {"ChangeInputMode/BtnWrap/ToDrawButton", "OptionButton", "SoundButtons", "SkinButton", "WeaponIconButton"}) {
    Tap(Control(std::string("Size/") + path));
  }
  // Clears the first group, since the button back to the stick belongs to the other input mode.
  ui->CloseAll();
  ui->SetVisibleToJoyStickBtn(true);
  ui->BuyFriend(true);
  RunSeconds(3);
  Tap(Control("Size/ChangeInputMode/BtnWrap/ToJoyStickButton"));
  Tap(Control("Size/BuyFriend/BuyFriend"));
  ui->SetFriendFull(true);
  Tap(Control("Size/BuyFriend/BuyFriend"));
  // The tap made while the friends are full must add no second "ally".
  EXPECT_EQ(raised, "draw option mute skin weapon stick ally ");
}

TEST_F(FrontUITest, ATutorialPopupCoversThePadAndAsksOnlyItsLatestOwnerToCloseIt) {
  int closes = 0;
  ui->DrawLine(true, false);
  // Replaced by the next call. If it ran all the same, the 100 would show in the count.
  ui->SetVisibleBoosterTutorial(true, [&] { closes += 100; });
  ui->SetVisibleBoosterTutorial(true, [&] {
    ++closes;
    // The owner hides the popup from inside the popup's own callback, which has to work.
    ui->SetVisibleBoosterTutorial(false);
  });
  RunSeconds(0.5f);
  // This point lies on the pad, but the popup above takes the touch.
  Down({60, 100});
  EXPECT_FALSE(ui->IsDrawLineTaping());
  Up();
  Tap(Control("BoosterTutorial/Size/Close"));
  EXPECT_EQ(closes, 1);
}

TEST_F(FrontUITest, ThePauseBackgroundMayBeAskedForInEveryStep) {
  const CanvasGroup& background = *Control("PauseBg").Get<CanvasGroup>();
  for (int frame = 0; frame < 10; ++frame) {
    // Repeating the request must leave the running fade alone; restarted in each frame, it would
    // never reach full alpha.
    ui->SetVisiblePauseBg(true, 0.3f);
    RunFrames(1);
  }
  EXPECT_EQ(background.alpha, 1);

  ui->SetVisiblePauseBg(false, 0.3f);
  RunFrames(2);
  // Interrupts the fade-out. Its end must no longer switch the background off, even after a full
  // second.
  ui->SetVisiblePauseBg(true, 0.3f);
  RunSeconds(1);
  EXPECT_TRUE(background.GetNode().IsActiveSelf());
  // With no duration the background is gone after a single frame.
  ui->SetVisiblePauseBg(false, 0);
  RunFrames(1);
  EXPECT_FALSE(background.GetNode().IsActiveSelf());
}

TEST_F(FrontUITest, ArrowsStayInTheSafeAreaAndPointAtOpponentsAllAround) {
  Root().AddChild("Camera").Add<Camera>();
  // Raises the bottom edge, so the centre of the safe area differs from that of the screen and the
  // checks can tell them apart.
  Screen::SetBottomInset(0.07f);
  ui->SetEnemyDirectionCount(1);
  RunFrames(2);
  Node& arrow = Control("EnemyDirection/SafeArea/Direction(Clone)");
  const auto place = [&](std::optional<Vec3> opponent) { ui->SetEnemyWorldPosition(std::array{opponent}); };

  // One opponent in front of the camera and one behind it, where a plain projection would mirror
  // the direction.
  for (float depth : {2.f, -2.f}) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees at depth " << depth);
      const Vec3 bearing = Euler(0, 0, degrees) * kRight;
      place(bearing * 50.f + kForward * depth);
      EXPECT_TRUE(arrow.IsActiveSelf());
      EXPECT_TRUE(Screen::SafeArea().Contains(Vec2{arrow.Position()}));
      // The arrow's picture points to its left, so the negated right axis is compared.
      EXPECT_LT(Angle(-arrow.Right(), bearing), 1);
      EXPECT_LT(Angle(arrow.Position() - Vec3{Screen::SafeArea().Center(), 0}, bearing), 1);
    }
  }
  // Directly behind there is no sideways direction, yet the arrow must show.
  place(Vec3{0, 0, -5});
  EXPECT_TRUE(arrow.IsActiveSelf());
  // Straight ahead the opponent is in view and needs no arrow.
  place(Vec3{0, 0, 5});
  EXPECT_FALSE(arrow.IsActiveSelf());

  // An empty list doesn't match the count of 1 set above, which logs an error. It has to be taken
  // here, or the fixture would fail the test.
  ui->SetEnemyWorldPosition({});
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace App::Layer::Game::UI
