/*
 * Keeps one haptic device open for as long as the run's Motor exists. The first use of PerRun
 * makes the Motor and looks for the device, which is all that Prepare does.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

#include "engine/core/PerRun.h"
#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"

namespace Engine::Rumble {
namespace {

// A phone's vibrator and a game pad's motors are both haptic devices to SDL.
class Motor {
 public:
  Motor() {
    // SDL counts the starts of a subsystem, so the destructor stops it only if this one succeeded.
    _hasSubsystem = Runtime::Current().Options().useDevices && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_hasSubsystem) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
      _device = SDL_HapticOpen(index);
      // Closing also clears `_device`, so the loop goes on to the next device.
      if (_device && SDL_HapticRumbleInit(_device) != 0) Close();
    }
  }
  ~Motor() {
    // The device has to be closed while its subsystem is still running.
    Close();
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  Motor(const Motor&) = delete;
  Motor& operator=(const Motor&) = delete;

  void Play(float strength, int milliseconds) {
    if (_device) SDL_HapticRumblePlay(_device, Clamp01(strength), milliseconds);
  }

 private:
  void Close() {
    if (_device) SDL_HapticClose(_device);
    _device = nullptr;
  }

  bool _hasSubsystem = false;
  SDL_Haptic* _device = nullptr;
};

}  // namespace

void Prepare() { PerRun<Motor>(); }

void Play(float strength, int milliseconds) { PerRun<Motor>().Play(strength, milliseconds); }

}  // namespace Engine::Rumble
