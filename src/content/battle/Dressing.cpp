/*
 * Builds small decorated pieces on nodes that the caller has already placed. Most helpers return
 * the node they were given, so calls can be chained or nested, as when the result shade is laid on
 * a node that CoverScreen has just stretched. The animated one hands its clip to PlayWhenShown.
 */
#include "content/battle/Dressing.h"

#include <array>

namespace App::Content {

Ui CoverScreen(Ui ui) { return ui.Inset(0, -300, 0, 0); }

Ui MakeResultShade(Ui ui, Color color) { return CoverScreen(ui).Backdrop("battle/shade", color).Group(); }

Ui MakeMedal(Ui ui) {
  ui.Picture("battle/medal").Child("Icon").Span({0.14f, 0.155f}, {0.86f, 0.875f}).Picture();
  return ui;
}

Ui MakePointingHand(Ui ui) {
  ui.Group().Child("Picture", {170, 200}).Pivot({0.375f, 0.94f}).Rotate(24).Picture("battle/hand");
  return ui;
}

Ui MakeTwinkles(Ui ui) {
  constexpr std::array<Vec2, 6> kPlaces{
      {{0.04f, 0.95f}, {0.8f, 0.02f}, {0.62f, 1}, {0.14f, 0}, {0.98f, 0.85f}, {0.3f, 1}}};
  constexpr float kTurnSeconds = 0.25f;
  // Star i grows from i * 0.25 s, is full a turn later and gone two turns after that. The last of
  // the six starts at 1.25 s and ends at 2 s, exactly the clip's length of 6 + 2 turns, so no star
  // is cut off by the loop.
  Clip twinkle{.seconds = (kPlaces.size() + 2) * kTurnSeconds, .loop = true};
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string name = fmt::format("Star{}", i);
    ui.Child(name, kPlaces[i], {0, 0}, Vec2{i % 2 ? 60.f : 88.f}).Picture("ui/sparkle", kRayLight);
    const float start = i * kTurnSeconds;
    twinkle.Grow(name, {{start, 0}, {start + kTurnSeconds, 1, EaseType::OutQuad}, {start + 3 * kTurnSeconds, 0}});
  }
  return PlayWhenShown(ui, twinkle);
}

void AddLevelNumbers(Ui parent, float y, float fontSize) {
  const auto addNumber = [&](std::string name, const Theme::TextStyle& style) {
    const Ui group = parent.Child(std::move(name), Anchor::kCenter, {0, y}, Vec2{7, 1.5f} * fontSize).Group();
    group.Child("LevelCountText").Span({0.63f, 0}, {1, 1}).Label("1", fontSize, style).AlignLeft();
    return group;
  };
  addNumber("Level", Theme::kOutlinedText)
      .Child("Caption")
      .Span({0, 0}, {0.62f, 1})
      .Label("Level", fontSize)
      .AlignRight();
  // Has no caption of its own, only a number in the same place as the one of "Level".
  addNumber("LevelNext", Theme::kCoinText);
}

}  // namespace App::Content
