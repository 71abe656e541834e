/*
 * Checks how touches find their target and what buttons, hooks, scroll views, sliders and fields
 * make of them. Down, Move and Up post one event and run one frame, so the effect of a touch can
 * be read right after the call. Points are in screen pixels while rectangles are placed in canvas
 * units, so an offset of 100 units is 200 pixels from the middle. Buttons made by AddButton share
 * one click counter, and a test compares its total.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRun.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiPointer : public UiRun {
 protected:
  Button& AddButton(Node& parent, Vec2 position = {}) {
    auto& button = Add<Button>(parent, {40, 40}, position);
    // This listener runs before any that a test adds to the same button.
    button.OnClick.Add([this] { ++_clicks; });
    return button;
  }

  int _clicks = 0;
};

TEST_F(UiPointer, HitsComeTopmostFirstAndRespectGroupsMasksAndScale) {
  Node& front = Add<HitArea>(AddCanvas(5), {50, 50}).GetNode();
  Node& parent = Add<HitArea>(_canvas, {50, 50}).GetNode();
  Node& child = Add<HitArea>(parent, {200, 200}).GetNode();
  Add<HitArea>(_canvas, {50, 50}).takesHits = false;
  // The canvas of higher order comes first, then a child before the parent it covers. The area
  // that takes no hits is left out.
  EXPECT_THAT(Pointer::RaycastAll(kMiddle), ElementsAre(&front, &child, &parent));

  // 80 pixels to the side is outside the parent, which reaches 50, but inside the child, which
  // reaches 200.
  const Vec2 beside = kMiddle + Vec2{80, 0};
  EXPECT_THAT(Pointer::RaycastAll(beside), ElementsAre(&child));
  parent.Add<RectMask>();
  EXPECT_THAT(Pointer::RaycastAll(beside), IsEmpty());

  // The group shuts out the parent and all below it, and a node scaled to 0 has no area to hit.
  parent.Add<CanvasGroup>().takesHits = false;
  front.SetLocalScale(0);
  EXPECT_THAT(Pointer::RaycastAll(kMiddle), IsEmpty());
}

TEST_F(UiPointer, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  AddButton(_canvas);
  Tap(kMiddle);
  EXPECT_EQ(_clicks, 1);

  // Three presses that must not click: released elsewhere, begun elsewhere, and cancelled by the
  // system.
  Down(kMiddle);
  Move({0, 0});
  Up();
  Down({0, 0});
  Move(kMiddle);
  Up();
  Down(kMiddle);
  Input::PostTouchCancel();
  RunFrames(2);
  EXPECT_EQ(_clicks, 1);

  // Both events are posted before a frame runs, so neither may swallow the other.
  Input::PostTouchDown(kMiddle);
  Input::PostTouchUp();
  RunFrames(2);
  EXPECT_EQ(_clicks, 2) << "a tap shorter than a frame";
}

TEST_F(UiPointer, AClonedButtonShowsItsOwnLooksAndADisabledOneStillBlocks) {
  AddButton(_canvas);
  Button& original = AddButton(_canvas, {100, 100});
  original.normalLook = original.GetNode().AddChild("Normal");
  original.pressedLook = original.GetNode().AddChild("Pressed");
  original.disabledLook = original.GetNode().AddChild("Disabled");
  auto& group = Add<CanvasGroup>(_canvas, {});
  // Put over the first button, so a touch that got through the clone would raise the counter.
  Node& clone = original.GetNode().Clone(group.GetNode()).SetLocalPosition(kZero);
  const auto shown = [&] {
    std::string names;
    for (const Node* look : clone.Children()) names += look->IsActiveSelf() ? look->Name() : "";
    return names;
  };

  // The looks are references to children; the clone must switch its own, or its children would not
  // change here.
  EXPECT_EQ(shown(), "Normal");
  Down(kMiddle);
  EXPECT_EQ(shown(), "Pressed");
  clone.Get<Button>()->OnClick.Add([this] { ++_clicks; });
  // Disabled while pressed: the release must not click, and the tap after it must not reach the
  // button below.
  group.interactable = false;
  Up();
  Tap(kMiddle);
  EXPECT_EQ(shown(), "Disabled");
  EXPECT_EQ(_clicks, 0);
}

TEST_F(UiPointer, ButtonsMayBeDestroyedMidPressOrByTheirOwnClick) {
  Node& doomed = AddButton(_canvas).GetNode();
  Down(kMiddle);
  // The pointer still has this button as its pressed target, so the move and the release must cope
  // with its end.
  doomed.DestroyNow();
  Move(kMiddle + 1.f);
  Up();
  EXPECT_EQ(_clicks, 0);

  Button& button = AddButton(_canvas);
  button.OnClick.Add([&] { button.GetNode().DestroyNow(); });
  Tap(kMiddle);
  // The button is gone, so the second tap finds nothing.
  Tap(kMiddle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(UiPointer, HooksHearTouchesOnTheGraphicsBelowThem) {
  auto& hooks = Add<PointerHooks>(_canvas, {});
  Add<HitArea>(hooks.GetNode(), {50, 50});
  std::string heard;
  hooks.OnDown.Add([&] { heard += "down "; });
  hooks.OnUp.Add([&] { heard += "up "; });
  hooks.OnEnter.Add([&] { heard += "enter "; });

  Down(kMiddle);
  Move({0, 0});
  Up();
  // The release is heard although the finger has left, because the press began here.
  EXPECT_EQ(std::exchange(heard, ""), "enter down up ");

  Down({0, 0});
  Move(kMiddle);
  Move(kMiddle + 1.f);
  Up();
  // A press that began elsewhere brings only "enter", and just once while the finger moves about
  // inside.
  EXPECT_EQ(heard, "enter ");
}

TEST_F(UiPointer, AHoldLeavesOnlyItsOverlayTouchable) {
  AddButton(_canvas);
  Node& overlay = AddCanvas(1);
  AddButton(overlay, {100, 0});
  const FrameHold hold(overlay);
  Tap(kMiddle);
  EXPECT_EQ(_clicks, 0);
  Tap(kMiddle + Vec2{200, 0});
  EXPECT_EQ(_clicks, 1);
}

TEST_F(UiPointer, DraggingAButtonScrollsItsListInsteadOfClicking) {
  auto& view = Add<ScrollView>(_canvas, {100, 100});
  view.content = AddRect(view.GetNode(), {100, 160}).SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
  // The content's middle lies 30 units below the view's, so this offset puts the button under the
  // screen's middle.
  AddButton(view.content->GetNode(), {0, 30});
  Down(kMiddle);
  Move(kMiddle + Vec2{0, 20});
  Move(kMiddle + Vec2{0, 60});
  // The first 20 pixels only start the drag. The list follows from there: (60 - 20) / 2 = 20
  // units.
  EXPECT_NEAR(view.content->AnchoredPosition().y, 20, 0.01f);
  Up();
  RunSeconds(1);
  // The content is 160 high and the view 100, which leaves 60 to scroll.
  EXPECT_EQ(view.content->AnchoredPosition().y, 60) << "it coasts to the end and no further";
  EXPECT_EQ(_clicks, 0);
}

TEST_F(UiPointer, ASliderFollowsTheFingerOnlyWhenInteractable) {
  auto& slider = Add<Slider>(_canvas, {100, 20});
  slider.fill = AddRect(slider.GetNode(), {}).Stretch();
  slider.SetRange(10, 20);
  EXPECT_THAT(Pointer::RaycastAll(kMiddle), IsEmpty());

  slider.interactable = true;
  Down(kMiddle + Vec2{50, 0});
  // 50 pixels are 25 units, so the finger is at 75 of 100 units: 10 + 0.75 * 10.
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  EXPECT_FLOAT_EQ(slider.fill->Size().x, 75);
  // The drag goes on outside the slider, and the value stops at the end of its range.
  Move({540, 0});
  EXPECT_EQ(slider.Value(), 20);
}

TEST_F(UiPointer, AFieldEndsItsEditBeforeTheButtonThatTookTheTouchClicks) {
  auto& field = Add<InputField>(_canvas, {100, 20});
  field.text = "1円";
  std::vector<std::string> heard;
  field.OnEndEdit.Add([&](const std::string& text) { heard.push_back(text); });
  AddButton(_canvas, {0, 100}).OnClick.Add([&] { heard.emplace_back("submit"); });

  Tap(kMiddle);
  // Must remove the whole last character, which is three bytes long in UTF-8, or "125" would not
  // come out.
  Input::PostKey("Backspace", true);
  Input::PostText("25");
  RunFrames(1);
  Tap(kMiddle + Vec2{0, 200});
  EXPECT_THAT(heard, ElementsAre("125", "submit"));
}

}  // namespace
}  // namespace Engine
