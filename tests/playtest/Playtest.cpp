/*
 * Owns one run of the game and drives it by command lines. The constructor settles the options,
 * starts the runtime and opens a scene; after that Do() looks up the first word of a line in a
 * table and hands the rest to the command. Commands move time on through RunFrames(), while logged
 * errors gather until TakeErrors() collects them.
 */
#include "playtest/Playtest.h"

#include <array>
#include <map>

#include "content/Content.h"
#include "content/dev/DevScenes.h"
#include "engine/core/PerRun.h"
#include "engine/platform/OffscreenView.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Journal.h"
#include "playtest/TestScene.h"

using namespace Engine;

namespace {

const std::map<std::string, Json (*)(Playtest&, const std::string&)> kCommands = {
    {"frames", Commands::Frames},  //
    {"down", Commands::Down},     {"move", Commands::Move},         {"up", Commands::Up},
    {"key", Commands::Key},       {"tap", Commands::Tap},           {"ui", Commands::DescribeUi},
    {"monkey", Commands::Monkey}, {"node", Commands::DescribeNode}, {"events", Commands::Events},
    {"shot", Commands::Shot},     {"save", Commands::Save},         {"state", Commands::State},
    {"bot", Commands::SwitchBot}, {"win", Commands::Win},           {"clock", Commands::SwitchClock},
    {"resize", Commands::Resize},
};

// The scene's own size stands in for the default one.
void SuitDevScene(RuntimeOptions& runtime, const App::Content::DevScene& scene) {
  if (!scene.IsTheGame()) runtime.dataFolder /= scene.kOwnFolder;
  const RuntimeOptions defaults;
  // A size that differs from the default was asked for and wins over the scene's. Asking for
  // exactly the default looks the same as not asking.
  if (runtime.screenWidth != defaults.screenWidth || runtime.screenHeight != defaults.screenHeight) return;
  runtime.screenWidth = scene.width;
  runtime.screenHeight = scene.height;
}

}  // namespace

// _errors and _listener are declared before _runtime, so errors logged while the runtime starts
// are already caught, and both outlive it.
Playtest::Playtest(const PlaytestOptions& options)
    : _listener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
  const App::Content::DevScene* devScene = App::Content::FindDevScene(options.scene);
  RuntimeOptions runtime{.seed = options.seed, .screenWidth = options.width, .screenHeight = options.height};
  runtime.language = options.language;
  runtime.SetHome(options.home.empty() ? _temporaryHome.emplace().Path() : options.home);
  if (devScene) SuitDevScene(runtime, *devScene);
  _runtime.emplace(runtime);
  // Created before any scene opens, so that it hears the first sounds and reports as well.
  PerRun<Journal>();
  App::Content::Register();
  TestScene::RegisterAll();
  if (devScene) {
    devScene->Open();
  } else {
    Scenes::Load(options.scene.empty() ? "VeskSplash" : options.scene);
  }
}

Json Playtest::Do(const std::string& line) {
  std::istringstream words(line);
  std::string name, arguments;
  // "tap A/B C" gives the name "tap" and the arguments "A/B C": only the space before the
  // arguments is dropped. An empty line gives an empty name and fails as unknown.
  std::getline(words >> name >> std::ws, arguments);
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("unknown command \"" + name + '"');
  return command->second(*this, arguments);
}

Json Playtest::Answer(const std::string& line) {
  try {
    return Do(line);
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}

void Playtest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _runtime->RunFrame(NextFrameSeconds());
    if (ScreenCapture::IsPending()) PerRun<OffscreenView>().Draw();
    if (const auto status = _runtime->ExitStatus()) {
      throw std::runtime_error(fmt::format("the game exited with status {}", *status));
    }
  }
}

void Playtest::SetUnevenFrames(bool uneven) {
  // Each switch to uneven frames starts again from the run's seed, so the lengths that follow
  // repeat.
  _frameLengths = uneven ? std::optional(RandomStream(_runtime->Options().seed)) : std::nullopt;
}

double Playtest::NextFrameSeconds() {
  // From no time at all to a stall that the engine has to clamp.
  constexpr std::array kFrames{0.0, 0.1, 0.4, 0.7, 1.0, 1.0, 1.0, 1.2, 1.6, 2.1, 2.7, 30.0};
  // Lengths are in units of one normal frame. 1.0 stands three times among the twelve, so a
  // quarter of the draws are normal.
  const double frames = _frameLengths ? kFrames[_frameLengths->Range(0, static_cast<int>(kFrames.size()))] : 1.0;
  return frames / Runtime::kFramesPerSecond;
}

std::vector<std::string> Playtest::TakeErrors() { return std::exchange(_errors, {}); }
