/*
 * Scatters clones of a template at random places while bursts are running. Each burst counts its
 * own fixed steps and saves up charge for its next sprite.
 */
#include "ui/home/TotalLevelUpEffect.h"

#include "engine/ui/RectTransform.h"

namespace App::Layer::Game::UI::Home {
namespace {

constexpr int kDurationSteps = 20;
constexpr float kStepsPerSprite = 1 / 0.9f;
constexpr float kScaleMin = 0.2f;
constexpr float kScaleMax = 0.7f;
constexpr Vec2 kPosMin{-80, 99};
constexpr Vec2 kPosMax{80, 171};

}  // namespace

void TotalLevelUpEffect::OnFixedUpdate() {
  for (Eff& eff : effList) {
    if (++eff.runCount >= kDurationSteps) continue;
    // Charge grows by 1 a step and a sprite costs about 1.11, so the first step places none. The
    // 19 steps that get here yield 17 sprites.
    for (++eff.popCharge; eff.popCharge >= kStepsPerSprite; eff.popCharge -= kStepsPerSprite) PlaceSprite();
  }
  std::erase_if(effList, [](const Eff& eff) { return eff.runCount >= kDurationSteps; });
}

void TotalLevelUpEffect::PlaceSprite() {
  Node& sprite = resource.Require(this).Clone(effParent.Require(this));
  const float height = _random.Range(kScaleMin, kScaleMax);
  // The width is drawn up to the height, so no sprite is wider than tall.
  sprite.SetLocalScale({_random.Range(kScaleMin, height), height, 1});
  RectTransform::Of(sprite).SetAnchoredPosition(
      {_random.Range(kPosMin.x, kPosMax.x), _random.Range(kPosMin.y, kPosMax.y)});
}

}  // namespace App::Layer::Game::UI::Home
