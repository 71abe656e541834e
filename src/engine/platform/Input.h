// One finger (the mouse is one too) and the keyboard, as they stood at the start of this frame's updates.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine::Input {

// Keys go by the names printed on them: "A", "1", "Space", "Return", "Backspace", "Left".
inline constexpr std::string_view kBackKey = "Escape";

bool IsTouching();
bool TouchBegan();
bool TouchEnded();
// With TouchEnded: the system took the touch away, so it must not count as a click.
bool TouchCancelled();
// Screen pixels from the bottom-left; the last place touched while no finger is down.
Vec2 TouchPosition();

bool IsKeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
// What was typed since the last frame, in UTF-8.
const std::string& TypedText();

// For the window and the playtest driver. Events wait for the next frame, and a press is seen for at least one.
void PostTouchDown(Vec2 position);
void PostTouchMove(Vec2 position);
void PostTouchUp();
void PostTouchCancel();
void PostKey(std::string_view key, bool down);
void PostText(std::string_view text);

// Called by the frame loop.
void BeginFrame();

}  // namespace Engine::Input
