// The first device that can rumble. Without one, or in a run that may not use devices, nothing happens.
#pragma once

namespace Engine::Rumble {

// Looks for the device, which can take a moment. Play does so too when this was not called.
void Prepare();
// `strength` is 0..1. It replaces a rumble that is still going.
void Play(float strength, int milliseconds);

}  // namespace Engine::Rumble
