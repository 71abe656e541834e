/*
 * Tells the observers about an address before it looks at whether the run may use devices, so that
 * they hear of it even where no browser is opened.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"

namespace Engine::Links {
namespace {

struct Observers {
  Event<std::string_view> opened;
};

}  // namespace

void Open(const std::string& url) {
  Log::Info("Opening {}", url);
  OnOpened()(url);
  if (!Runtime::Current().Options().useDevices) return;
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

Event<std::string_view>& OnOpened() { return PerRun<Observers>().opened; }

}  // namespace Engine::Links
