/*
 * Collects the vibrations of a test run: construction creates the run's journal and then prepares
 * the vibration wrapper, and Take hands back what the journal has recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "foundation/vibration/VibrateWrap.h"
#include "playtest/Journal.h"

// Hears the run's vibrations from its construction on.
struct Vibrations {
  static constexpr const char* kStrong = "20 ms at 255";
  static constexpr const char* kWeak = "10 ms at 128";

  Vibrations() {
    Engine::PerRun<Journal>();
    App::VibrateWrap::PreInit();
    App::VibrateWrap::CacheAll();
  }
  std::vector<std::string> Take() const { return Engine::PerRun<Journal>().Take().vibrations; }
};
