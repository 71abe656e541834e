// Game time, in seconds. It stands still while frames are held (see FrameHold).
#pragma once

namespace Engine::Time {

inline constexpr float kFixedStep = 1.f / 60;

// The start of this frame; inside a fixed step, the time of that step.
float Now();
// The length of this frame; inside a fixed step, the step.
float Delta();
// The length of this frame, also while frames are held.
float UnscaledDelta();
int FrameCount();

}  // namespace Engine::Time
