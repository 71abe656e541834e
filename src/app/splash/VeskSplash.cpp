/*
 * Runs the splash as a chain of routines: the cover and logos fade in and out, the main scene
 * loads, its ISplashReady objects are polled, and the cover lifts. The progress bar runs beside
 * that chain. The routines only set a target and a speed, fixed steps move the value, and the
 * frame update draws it.
 */
#include "app/splash/VeskSplash.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/scene/Scenes.h"

namespace App::VeskCollecting {
namespace {

constexpr int kSettleFrames = 3;
constexpr float kLogoSeconds = 1;
constexpr float kBeforeLoadSeconds = 0.4f;

// Where the bar heads in each phase, and how far it may move in one fixed step.
struct Creep {
  float target;
  float speed;
};
// At this speed the bar takes about 533 fixed steps to creep from 0 to 0.8.
constexpr Creep kLoading{0.8f, 0.0015f};
constexpr Creep kNearlyReady{0.97f, 0.001f};
constexpr Creep kReady{1, 0.01f};

Routine WaitForFrame(int frameCount) {
  for (int i = 0; i < frameCount; ++i) co_yield NextFrame{};
}

Routine Fade(Ref<CanvasGroup> target, float from, float to, float durationSec) {
  for (float elapsed = 0, progress = 0; progress < 1;) {
    elapsed += Time::Delta();
    // A duration of zero or less finishes at once, which also avoids a division by zero.
    progress = durationSec > 0 ? Clamp01(elapsed / durationSec) : 1;
    target->alpha = Lerp(from, to, progress);
    co_yield NextFrame{};
  }
  target->alpha = to;
}

Routine CanvasGroupFadeOut(Ref<CanvasGroup> target, float durationSec) { return Fade(target, 0, 1, durationSec); }

Routine CanvasGroupFadeIn(Ref<CanvasGroup> target, float durationSec) { return Fade(target, 1, 0, durationSec); }

// An empty list counts as ready. A vanished scene or object throws instead of being skipped,
// because the splash could otherwise uncover a broken game. The check stops at the first object
// that is not ready, so a vanished one behind it is noticed later.
bool AreAllReady(const std::vector<Ref<ISplashReady>>& readies) {
  if (!Scenes::Loaded(VeskSplashConfig::NextSceneName)) throw FatalError("The main scene vanished during start-up");
  return std::ranges::all_of(readies, [](const Ref<ISplashReady>& ready) {
    if (!ready) throw FatalError("An object that the splash waits for vanished during start-up");
    return ready->IsReadyForSplash();
  });
}

}  // namespace

// The version with one argument keeps the speed set before.
void VeskSplash::LoadSliderUpdater::SetNormalize(float normalize, float speed) {
  SetNormalize(normalize);
  _onceFrameChange = speed;
}

void VeskSplash::LoadSliderUpdater::FixedUpdate() {
  _currentNormalize = MoveTowards(_currentNormalize, _targetNormalize, _onceFrameChange);
}

void VeskSplash::LoadSliderUpdater::DrawUpdate() const {
  if (_slider) _slider->SetValue(_currentNormalize);
}

// Gathers the objects once, so any created after this call are not waited for. The list is empty
// when the scene is not loaded, and AreAllReady then throws.
std::vector<Ref<ISplashReady>> VeskSplash::FindReadies() {
  const Node* scene = Scenes::Loaded(VeskSplashConfig::NextSceneName);
  if (!scene) return {};
  const std::vector<ISplashReady*> readies = scene->GetAllInChildren<ISplashReady>();
  return {readies.begin(), readies.end()};
}

void VeskSplash::OnCreate() { canvasGroup->alpha = 0; }

void VeskSplash::OnStart() {
  _sliderUpdater.Init(loadSlider);
  StartRoutine(SceneLoad());
}

Routine VeskSplash::SceneLoad() {
  co_yield ShowCover();
  co_yield LoadNextScene();

  _sliderUpdater.SetNormalize(kReady.target, kReady.speed);
  isLoadedScene = true;
  // The bar goes on filling during these frames and the fade, since its updates do not depend on
  // this routine.
  co_yield WaitForFrame(kSettleFrames);
  co_yield CanvasGroupFadeIn(canvasGroup, FadeInSec);
  co_yield WaitForFrame(kSettleFrames);
  Scenes::Unload(VeskSplashConfig::SplashSceneName);
}

Routine VeskSplash::ShowCover() {
  _sliderUpdater.SetNormalize(0);
  canvasGroup->alpha = 0;
  if (logosCanvasGroup) logosCanvasGroup->alpha = 1;
  loadIcon->alpha = 0;
  co_yield WaitForFrame(kSettleFrames);
  co_yield CanvasGroupFadeOut(canvasGroup, FadeOutSec);

  if (logosCanvasGroup) {
    co_yield WaitSeconds{kLogoSeconds};
    co_yield CanvasGroupFadeIn(logosCanvasGroup, FadeInSec);
  }
  co_yield CanvasGroupFadeOut(loadIcon, FadeInSec);
  co_yield WaitSeconds{kBeforeLoadSeconds};
}

Routine VeskSplash::LoadNextScene() {
  _sliderUpdater.SetNormalize(kLoading.target, kLoading.speed);
  Scenes::Load(VeskSplashConfig::NextSceneName);
  // One frame in which the scene's objects start, and one more for what they make meanwhile.
  co_yield WaitForFrame(2);

  const std::vector<Ref<ISplashReady>> readies = FindReadies();
  while (!AreAllReady(readies)) co_yield NextFrame{};
  // Readiness is polled a second time after a further frame, so an object that becomes unready in
  // between still holds the cover in place.
  co_yield NextFrame{};

  _sliderUpdater.SetNormalize(kNearlyReady.target, kNearlyReady.speed);
  while (!AreAllReady(readies)) co_yield NextFrame{};
}

}  // namespace App::VeskCollecting
