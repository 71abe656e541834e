/*
 * Checks the upright area of a window and the pacing of frames.
 */
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "support/TestRun.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

TEST(Window, OnlyAWideOneGetsSideBars) {
  EXPECT_EQ(UprightArea({540, 1200}), Rect(0, 0, 540, 1200));
  EXPECT_EQ(UprightArea({672, 960}), Rect(0, 0, 672, 960));
  // The width is capped at 0.7 of the height: 700 here, leaving (1920 - 700) / 2 = 610 on each
  // side.
  EXPECT_EQ(UprightArea({1920, 1000}), Rect(610, 0, 700, 1000));
}

TEST(Window, FramesComeThirtyASecondAndAStallIsNotMadeUp) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer{start};
  FramePacer::Frame frame{start};
  // Each call comes 7 ms late, yet the due times must not drift.
  for (int i = 0; i < 30; ++i) frame = pacer.Next(frame.due + 7ms);
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(frame.due - start), 1s);
  EXPECT_EQ(frame.seconds, 1.0 / 30);

  const FramePacer::Frame late = pacer.Next(frame.due + 2s);
  EXPECT_DOUBLE_EQ(late.seconds, 2);
  EXPECT_GT(pacer.Next(late.due).due - late.due, 33ms);
}

}  // namespace
