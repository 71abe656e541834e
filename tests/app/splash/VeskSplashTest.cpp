/*
 * Runs the splash scene against a tiny main scene whose readiness the tests switch by hand. The
 * splash loads the main scene, covers it while its bar creeps forward, and fades and unloads
 * itself once the starter reports ready. The starter exists only after the main scene has been
 * built, so the tests run FramesUntilLoaded before they touch it. Other tests take away optional
 * parts, or what the splash waits for, and expect a failed run.
 */
#include "app/splash/VeskSplash.h"
#include "content/splash/Splash.h"
#include "support/TestRun.h"

namespace App::VeskCollecting {
namespace {

struct Starter : Component, ISplashReady {
  bool IsReadyForSplash() const override { return ready; }
  bool ready = false;
};

class Splash : public TestRun {
 protected:
  Splash() { Open(); }

  void Open() {
    Scenes::Register("VeskSplash", Content::BuildSplash);
    Scenes::Register("MainScene", [this](Node& root) {
      _starter = root.AddChild("Starter").Add<Starter>();
      // This one never becomes ready, so the splash can leave only if it passes over inactive
      // nodes.
      root.AddChild("Asleep").SetActive(false).Add<Starter>();
    });
    _splash = Scenes::Load("VeskSplash").GetInChildren<VeskSplash>();
  }

  int FramesUntilLoaded() {
    int frames = 0;
    // The limit turns a scene that never loads into a count of 200, outside the ranges expected by
    // the callers, instead of an endless loop.
    for (; frames < 200 && !Scenes::Loaded("MainScene"); ++frames) RunFrames(1);
    return frames;
  }

  Ref<VeskSplash> _splash;
  Ref<Starter> _starter;
};

TEST_F(Splash, CoversTheMainSceneUntilItIsReadyAndThenLeaves) {
  EXPECT_THAT(FramesUntilLoaded(), testing::AllOf(testing::Ge(78), testing::Le(85)));
  RunFrames(100);
  // The tolerance is smaller than one step of 0.0015, so a single step more or less than 200 (0.3
  // in all) fails.
  EXPECT_NEAR(_splash->loadSlider->Value(), 200 * 0.0015f, 0.001f);
  RunSeconds(20);
  // However long the wait, the bar stops at 0.8 while the main scene is not ready.
  EXPECT_EQ(_splash->loadSlider->Value(), 0.8f);
  EXPECT_EQ(_splash->canvasGroup->alpha, 1);
  EXPECT_EQ(_splash->logosCanvasGroup->alpha, 0);

  _starter->ready = true;
  RunFrames(8);
  EXPECT_TRUE(_splash->isLoadedScene);
  EXPECT_LT(_splash->canvasGroup->alpha, 1);
  RunFrames(12);
  EXPECT_FALSE(Scenes::Loaded("VeskSplash"));
  EXPECT_TRUE(Scenes::Loaded("MainScene"));
}

TEST_F(Splash, LoadsSoonerWithoutLogosOrABar) {
  _splash->logosCanvasGroup = nullptr;
  _splash->loadSlider = nullptr;
  EXPECT_THAT(FramesUntilLoaded(), testing::AllOf(testing::Ge(39), testing::Le(45)));
}

TEST_F(Splash, FailsTheRunWhenWhatItWaitsForVanishes) {
  const std::function<void()> vanishings[] = {
      [this] { _starter->GetNode().DestroyNow(); },
      [] { Scenes::Unload("MainScene"); },
  };
  for (const auto& vanish : vanishings) {
    Restart();
    Open();
    FramesUntilLoaded();
    RunFrames(5);
    vanish();
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("vanished")));
    EXPECT_EQ(Runtime::Current().ExitStatus(), 1);
    EXPECT_TRUE(Scenes::Loaded("VeskSplash"));
  }
}

TEST_F(Splash, FailsTheRunWhenTheMainSceneCannotBeBuilt) {
  Scenes::Register("MainScene", [](Node& root) { root.Require("Forgotten"); });
  FramesUntilLoaded();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Forgotten")));
  EXPECT_EQ(Runtime::Current().ExitStatus(), 1);
}

}  // namespace
}  // namespace App::VeskCollecting
