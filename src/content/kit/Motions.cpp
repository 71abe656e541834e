/*
 * Builds animation clips and gives them to an Animator on the node. The pop and the confetti both
 * end in PlayWhenShown, which adds that Animator. A track names the child that it moves, and an
 * empty name means the node itself.
 */
#include "content/kit/Motions.h"

#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"

namespace App::Content {

Ui PlayWhenShown(Ui ui, Clip clip) {
  ui.Add<Animator>().SetClip(std::move(clip));
  return ui;
}

Ui PopWhenShown(Ui ui) {
  return PlayWhenShown(ui, Clip{.seconds = 0.3f}.Grow("", {{0, 0}, {0.3f, 1, EaseType::OutBack}}));
}

Ui MakeConfetti(Ui ui) {
  constexpr std::array kColors{Theme::kCoin, Theme::kOpponent, Theme::kGo, Theme::kShop, kWhite, Color::Hex(0x4fd8ff)};
  constexpr int kScraps = 42;
  constexpr float kBurstAt = 0.15f, kSlowAt = 0.75f;
  // The fixed seed gives every burst the same scraps; adding or reordering Range calls changes
  // them all.
  RandomStream random{7};
  Clip burst{.seconds = 3};
  for (int i = 0; i < kScraps; ++i) {
    const std::string name = fmt::format("Scrap{}", i);
    ui.Child(name, {random.Range(26.f, 40.f), 18}).Round(kColors[i % kColors.size()], 5);
    // Directions are 360 / 42, about 8.6 degrees, apart on a flattened ellipse: scrap 0 flies 270
    // to 600 units to the right.
    const Vec3 peak = Euler(0, 0, 360.f * i / kScraps) * kRight * Vec3{600, 330, 0} * random.Range(0.45f, 1.f);
    const Vec3 fall{random.Range(-70.f, 70.f), random.Range(-850.f, -500.f), 0};
    // At least 2.2 and at most the clip's length, so the keys below stay in order and each scrap
    // vanishes before the end.
    const float gone = random.Range(2.2f, burst.seconds);
    burst.Move(name, {{kBurstAt, kZero}, {kSlowAt, peak, EaseType::OutQuart}, {gone, peak + fall, EaseType::InSine}})
        .Rotate(name,
                {{0, kZero}, {gone, {random.Range(700.f, 1400.f), 0, random.Range(-500.f, 500.f)}, EaseType::OutSine}})
        .Grow(name, {{kBurstAt, 0}, {kBurstAt + 0.1f, 1}, {gone - 0.4f, 1}, {gone, 0}});
  }
  return PlayWhenShown(ui, burst);
}

}  // namespace App::Content
