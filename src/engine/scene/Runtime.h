#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Node;

struct RuntimeOptions {
  uint64_t seed = 0;
  int screenWidth = 540;
  int screenHeight = 960;
  std::filesystem::path dataFolder;    // the save
  std::filesystem::path cacheFolder;   // may be emptied at any time
  std::filesystem::path configFolder;  // files that the player edits
  std::string language = "en";         // ISO 639-1
  // Whether the run may reach the machine around it: speakers, rumble, the web browser.
  bool useDevices = false;

  // Puts the three folders at home/data, home/cache and home/config.
  void SetHome(const std::filesystem::path& home);
};

// One run of the game: the scenes, the clock and all PerRun state. One exists at a time. It needs no window, GL
// context or audio device; whoever owns it decides when a frame runs and whether it is drawn.
class Runtime {
 public:
  static constexpr int kFramesPerSecond = 30;

  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  const RuntimeOptions& Options() const { return _options; }

  // Runs the fixed steps that are due, input and UI events, updates, routines, tweens, animators, late updates,
  // UI layout and deferred destruction. A stall is clamped. The default is the virtual clock: exactly two steps.
  void RunFrame(double elapsedSeconds = 1.0 / kFramesPerSecond);

  void NotifyPause(bool paused);
  void NotifyQuit();

  // Asks the owner to stop. The first status stands.
  void RequestExit(int status);
  std::optional<int> ExitStatus() const { return _exitStatus; }

  Node& Root() const { return *_root; }

 private:
  void RunFixedSteps(double elapsedSeconds);

  RuntimeOptions _options;
  std::unique_ptr<Node> _root;
  std::optional<int> _exitStatus;
};

// While one exists the game stands still behind `overlay`, as it would behind another app: no time passes, and only
// UI events and the updates of components within the overlay run. The scene is still drawn.
class FrameHold : public Trackable {
 public:
  explicit FrameHold(Node& overlay);
  FrameHold(const FrameHold&) = delete;
  FrameHold& operator=(const FrameHold&) = delete;

  // The newest hold's overlay; null while the game runs.
  static Node* Overlay();

 private:
  Ref<Node> _overlay;
};

}  // namespace Engine
