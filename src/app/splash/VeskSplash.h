#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "foundation/ISplashReady.h"

namespace App::VeskCollecting {

namespace VeskSplashConfig {
inline constexpr std::string_view SplashSceneName = "VeskSplash";
inline constexpr std::string_view NextSceneName = "MainScene";
}  // namespace VeskSplashConfig

// Covers the screen, loads the main scene underneath, waits for as long as that takes to get ready, then uncovers it
// and unloads its own scene. The run fails if what it waits for disappears.
class VeskSplash : public Component {
 public:
  // The fades are named for the game behind the cover: it fades out as the cover appears.
  static constexpr float FadeOutSec = 0.5f;
  static constexpr float FadeInSec = 0.3f;

  // Creeps towards a target, since the real loading has no progress to report.
  class LoadSliderUpdater {
   public:
    void Init(Slider* slider) { _slider = slider; }
    void SetNormalize(float normalize) { _targetNormalize = normalize; }
    // `speed` is the largest change in one fixed step.
    void SetNormalize(float normalize, float speed);
    void FixedUpdate();
    void DrawUpdate() const;

   private:
    Ref<Slider> _slider;
    float _currentNormalize = 0;
    float _targetNormalize = 0;
    float _onceFrameChange = 0.01f;
  };

  // Those on the active objects of the main scene.
  static std::vector<Ref<ISplashReady>> FindReadies();

  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasGroup> loadIcon;
  Ref<CanvasGroup> logosCanvasGroup;  // optional
  Ref<Slider> loadSlider;             // optional
  bool isLoadedScene = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedUpdate() override { _sliderUpdater.FixedUpdate(); }
  void OnUpdate() override { _sliderUpdater.DrawUpdate(); }

  Routine SceneLoad();
  Routine ShowCover();
  Routine LoadNextScene();

  LoadSliderUpdater _sliderUpdater;
};

}  // namespace App::VeskCollecting
