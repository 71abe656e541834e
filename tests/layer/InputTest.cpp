/*
 * Plays finger input on the battle screen's pad, stick and switch buttons and checks what
 * GameLogicInput makes of it. The fixture connects the pieces as a battle would: a gate decides
 * whether input counts, and a finished stroke is counted and reported back as a new weapon. Tests
 * pick a mode with Show, move the finger with Drag and Up, and read the visible controls through
 * OnScreen.
 */
#include "layer/battle/DrawLineTutorialMgr.h"
#include "layer/battle/GameLogicInput.h"
#include "ui/battle/BattleScreensTest.h"

namespace App::Layer::Game::GameLogicModule {
namespace {

using namespace testing;
using enum GameLogicInput::eInputMode;

constexpr const char* kPad = "Size/DrawLine";
constexpr const char* kStick = "Size/JoyStick";
constexpr const char* kToDraw = "Size/ChangeInputMode/BtnWrap/ToDrawButton";
constexpr const char* kToStick = "Size/ChangeInputMode/BtnWrap/ToJoyStickButton";

class BattleInputTest : public UI::BattleScreensTest {
 protected:
  BattleInputTest() {
    input.Init(*ui, &Root().AddChild("Camera"));
    input.IsEnableInputUpdate = [this] { return gateIsOpen; };
    input.ReadyExternals();
    // The report back to the input is what brings the stick back after a stroke in the mode with
    // both controls.
    ui->DrawLine_OnCreatedPosList().Add([this](const std::vector<Vec3>&) {
      ++strokes;
      input.OnCreatedNewWeapon();
    });
  }

  void Show(GameLogicInput::eInputMode mode) {
    input.SetInputMode(mode);
    input.SetUIActive(true);
    RunFrames(1);
  }
  std::vector<std::string> OnScreen() {
    std::vector<std::string> shown;
    // The order of this list is the order in which the tests expect the visible paths.
    for (const char* path : {kPad, kStick, kToDraw, kToStick}) {
      if (Control(path).IsActiveInHierarchy()) shown.push_back(path);
    }
    return shown;
  }
  UI::DrawArea& Area() { return Control(kPad).Get<UI::DrawLine>()->Area(); }
  // To the right from the middle of the pad, leaving the finger down.
  void Drag() {
    const Vec2 start = CenterOf(Area().GetNode());
    Down(start);
    Move(start + Vec2{100, 0});
    RunFrames(1);
    // The steering axis is read after this update, so the finger has to be moved before it.
    input.Update();
  }

  GameLogicInput input;
  bool gateIsOpen = true;
  int strokes = 0;
};

TEST_F(BattleInputTest, ASingleControlTakesTheFingerAndStays) {
  Show(DrawOnly);
  Drag();
  EXPECT_TRUE(input.IsDrawing());
  EXPECT_EQ(input.PcInputController().AxisFromCamera, kZero);
  Up();
  EXPECT_EQ(strokes, 1);
  EXPECT_THAT(OnScreen(), ElementsAre(kPad));

  Show(JoyStickOnly);
  Drag();
  EXPECT_TRUE(input.IsJoystickUsing());
  EXPECT_GT(input.PcInputController().AxisFromCamera.x, 0.5f);
  EXPECT_THAT(OnScreen(), ElementsAre(kStick));

  input.SetUIActive(false);
  // The finger is still down from the drag, so hiding the controls has to reset the axis by
  // itself.
  EXPECT_EQ(input.PcInputController().AxisFromCamera, kZero);
  EXPECT_THAT(OnScreen(), IsEmpty());
}

TEST_F(BattleInputTest, WithBothControlsAStrokeOrTheButtonBringsTheStickBack) {
  Show(JoyStickAndDraw);
  Tap(Control(kToDraw));
  EXPECT_THAT(OnScreen(), ElementsAre(kPad, kToStick));
  Drag();
  Up();
  EXPECT_EQ(strokes, 1);
  EXPECT_THAT(OnScreen(), ElementsAre(kStick, kToDraw));

  Tap(Control(kToDraw));
  Tap(Control(kToStick));
  EXPECT_THAT(OnScreen(), ElementsAre(kStick, kToDraw));
}

TEST_F(BattleInputTest, AClosedGateStopsDrawingSteeringAndSwitching) {
  gateIsOpen = false;
  Show(DrawOnly);
  Drag();
  Up();
  EXPECT_EQ(strokes, 0);

  // The gate is still closed here. The stick is shown all the same, but neither the drag nor the
  // tap on the button has an effect.
  Show(JoyStickAndDraw);
  Drag();
  EXPECT_EQ(input.PcInputController().AxisFromCamera, kZero);
  Up();
  Tap(Control(kToDraw));
  EXPECT_THAT(OnScreen(), ElementsAre(kStick, kToDraw));
}

TEST_F(BattleInputTest, TheHintReturnsOnce180StepsAfterAWeapon) {
  DrawLineTutorialMgr reminder;
  reminder.FrontUi = ui;
  reminder.enable = true;
  const auto hintShowsAfter = [&](int steps) {
    // Hides the hint first, so that the result tells whether these very updates brought it back.
    Area().Tutorial(false, 0);
    for (int i = 0; i < steps; ++i) reminder.PlayUpdate();
    return Area().GetNode().Require("Tutorial").IsActiveSelf();
  };
  EXPECT_FALSE(hintShowsAfter(500));
  reminder.OnShowedTutorial();
  // The count goes on across calls: 179 updates are not enough, and one more makes 180. After that
  // the reminder is spent until OnShowedTutorial arms it again.
  EXPECT_FALSE(hintShowsAfter(179));
  EXPECT_TRUE(hintShowsAfter(1));
  EXPECT_FALSE(hintShowsAfter(500));
}

}  // namespace
}  // namespace App::Layer::Game::GameLogicModule
