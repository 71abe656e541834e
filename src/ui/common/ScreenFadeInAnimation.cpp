#include "ui/common/ScreenFadeInAnimation.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {
namespace {

// The frames that build the new screen are long ones, and would eat the start of the fade.
constexpr int kCoveredFrames = 2;
constexpr float kFadeSec = 1;

}  // namespace

void ScreenFadeInAnimation::OnEnable() {
  _routine = CoverThenFade();
  _routine.Step();
}

void ScreenFadeInAnimation::OnDisable() {
  _se.Kill();
  _routine = {};
}

void ScreenFadeInAnimation::OnUpdate() { _routine.Step(); }

Routine ScreenFadeInAnimation::CoverThenFade() {
  cover->alpha = 1;
  cover->GetNode().SetActive(true);
  for (int frame = 0; frame < kCoveredFrames; ++frame) co_yield NextFrame{};

  _se = Sequence::Create().Append(Tweens::Fade(*cover, 0, kFadeSec)).SetLink(*this).OnComplete([this] {
    cover->GetNode().SetActive(false);
  });
}

}  // namespace App::Layer::Game::UI
