/*
 * Posts raw touches and keys and checks what each frame reports. A flick posted within one frame
 * is spread over three: its start, the last of its moves, then its end, so code that looks once a
 * frame misses neither end.
 */
#include "engine/platform/Input.h"
#include "support/TestRun.h"

using namespace Engine;

using InputTest = TestRun;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenFromItsStartToItsEnd) {
  Input::PostTouchDown({1, 1});
  Input::PostTouchMove({2, 2});
  Input::PostTouchMove({9, 9});
  Input::PostTouchUp();
  RunFrames(1);
  EXPECT_TRUE(Input::TouchBegan());
  EXPECT_EQ(Input::TouchPosition(), Vec2(1, 1));
  RunFrames(1);
  EXPECT_TRUE(Input::IsTouching());
  EXPECT_EQ(Input::TouchPosition(), Vec2(9, 9));
  RunFrames(1);
  EXPECT_TRUE(Input::TouchEnded());
  EXPECT_FALSE(Input::IsTouching());
}

TEST_F(InputTest, AHeldKeyIsPressedOnce) {
  Input::PostKey(Input::kBackKey, true);
  RunFrames(1);
  EXPECT_TRUE(Input::KeyPressed(Input::kBackKey));
  // A repeated press with no release between must not count as new.
  Input::PostKey(Input::kBackKey, true);
  RunFrames(1);
  EXPECT_FALSE(Input::KeyPressed(Input::kBackKey));
  EXPECT_TRUE(Input::IsKeyHeld(Input::kBackKey));
}
