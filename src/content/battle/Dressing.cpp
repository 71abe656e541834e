#include "content/battle/Dressing.h"

#include <array>

#include "engine/math/Random.h"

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
  Clip twinkle{.seconds = (kPlaces.size() + 2) * kTurnSeconds, .loop = true};
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string name = fmt::format("Star{}", i);
    ui.Child(name, kPlaces[i], {0, 0}, Vec2{i % 2 ? 60.f : 88.f}).Picture("ui/sparkle", kRayLight);
    const float start = i * kTurnSeconds;
    twinkle.Grow(name, {{start, 0}, {start + kTurnSeconds, 1, EaseType::OutQuad}, {start + 3 * kTurnSeconds, 0}});
  }
  return PlayWhenShown(ui, twinkle);
}

Ui MakeConfetti(Ui ui) {
  constexpr std::array kColors{Theme::kCoin, Theme::kOpponent, Theme::kGo, Theme::kShop, kWhite, Color::Hex(0x4fd8ff)};
  constexpr int kScraps = 42;
  constexpr float kBurstAt = 0.15f, kSlowAt = 0.75f;
  RandomStream random{7};
  Clip burst{.seconds = 3};
  for (int i = 0; i < kScraps; ++i) {
    const std::string name = fmt::format("Scrap{}", i);
    ui.Child(name, {random.Range(26.f, 40.f), 18}).Round(kColors[i % kColors.size()], 5);
    const Vec3 peak = Euler(0, 0, 360.f * i / kScraps) * kRight * Vec3{600, 330, 0} * random.Range(0.45f, 1.f);
    const Vec3 fall{random.Range(-70.f, 70.f), random.Range(-850.f, -500.f), 0};
    const float gone = random.Range(2.2f, burst.seconds);
    burst.Move(name, {{kBurstAt, kZero}, {kSlowAt, peak, EaseType::OutQuart}, {gone, peak + fall, EaseType::InSine}})
        .Rotate(name,
                {{0, kZero}, {gone, {random.Range(700.f, 1400.f), 0, random.Range(-500.f, 500.f)}, EaseType::OutSine}})
        .Grow(name, {{kBurstAt, 0}, {kBurstAt + 0.1f, 1}, {gone - 0.4f, 1}, {gone, 0}});
  }
  return PlayWhenShown(ui, burst);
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
  addNumber("LevelNext", Theme::kCoinText);
}

}  // namespace App::Content
