/*
 * Runs the game as a process: it opens the window, makes a run from this machine's folders,
 * language and picture size, lets the caller load the first scene and then plays paced frames
 * until the run has an exit status. The window is made before the run, which needs its size, and
 * so outlives it. Exceptions that get this far are logged and become a failing status.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An XDG base folder. The standard has a relative setting ignored.
fs::path UserFolder(const char* variable, const char* belowHome) {
  // An unset variable and a relative one both fall through to the home folder, so the cache then
  // goes below ~/.cache.
  if (const char* setting = std::getenv(variable); setting && fs::path{setting}.is_absolute()) return setting;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error(fmt::format("Nowhere to keep files: set HOME or {}", variable));
  return fs::path{home} / belowHome;
}

std::string SystemLanguage() {
  // SDL returns the list as one block, freed by one call, with the preferred language first. "C"
  // names no language, so it gives English, as an empty list does.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales{SDL_GetPreferredLocales(), SDL_free};
  const bool known = locales && locales->language && std::string_view{locales->language} != "C";
  return known ? locales->language : "en";
}

RuntimeOptions OptionsOfThisMachine(const std::string& folderName, glm::ivec2 screenSize) {
  return {.seed = std::random_device{}(),
          .screenWidth = screenSize.x,
          .screenHeight = screenSize.y,
          .dataFolder = UserFolder("XDG_DATA_HOME", ".local/share") / folderName,
          .cacheFolder = UserFolder("XDG_CACHE_HOME", ".cache") / folderName,
          .configFolder = UserFolder("XDG_CONFIG_HOME", ".config") / folderName,
          .language = SystemLanguage(),
          .useDevices = true};
}

// Whatever keeps the first scene from opening ends the run.
void Start(const std::function<void()>& start) {
  try {
    start();
  } catch (const std::exception& error) {
    Log::Report(FatalError(error.what()));
  }
}

void PlayUntilExit(Window& window, Runtime& runtime) {
  FramePacer pacer{FramePacer::Clock::now()};
  while (!runtime.ExitStatus()) {
    const FramePacer::Frame frame = pacer.Next(FramePacer::Clock::now());
    std::this_thread::sleep_until(frame.due);
    window.HandleEvents();
    // An event may have ended the run, and no frame should be played after that.
    if (runtime.ExitStatus()) return;
    runtime.RunFrame(frame.seconds);
    Log::Guarded([&] { window.Draw(); });
  }
}

}  // namespace

int RunApplication(const ApplicationOptions& options, const std::function<void()>& start) {
  // Left to the end of the process, so that on a normal return the window and the run have already
  // given up what they hold of SDL.
  std::atexit(SDL_Quit);
  try {
    Window window{options.window};
    Runtime runtime{OptionsOfThisMachine(options.folderName, window.PictureArea().Size())};
    Start(start);
    PlayUntilExit(window, runtime);
    runtime.NotifyQuit();
    // PlayUntilExit returns only once there is a status, so it can be read without a check.
    return *runtime.ExitStatus();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
