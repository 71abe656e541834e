#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Runtime.h"
#include "support/TempFolder.h"

using Json = nlohmann::ordered_json;

struct PlaytestOptions {
  std::filesystem::path home;  // empty: a temporary folder
  uint64_t seed = 1;
  int width = 540;
  int height = 960;
  std::string scene;  // empty: the game, from its splash
  std::string language = "en";
};

// The real game on the virtual clock, driven by text commands (docs/playtest.md). The same seed and commands give the
// same run. Only one can exist at a time.
class Playtest {
 public:
  explicit Playtest(const PlaytestOptions& options = {});

  // Runs one command line. Throws when it fails.
  Json Do(const std::string& line);
  // The same, but a failure is answered as {"error": "..."}.
  Json Answer(const std::string& line);

  // Without the bot, which plays only in "frames" and "win". Throws once the game has asked to exit.
  void RunFrames(int count);
  // Frames of random lengths, with none to six fixed steps each, as a struggling machine would give.
  void SetUnevenFrames(bool uneven);
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  double NextFrameSeconds();

  std::optional<TempFolder> _temporaryHome;
  std::vector<std::string> _errors;
  Engine::Log::Listener _listener;
  std::optional<Engine::Runtime> _runtime;
  std::optional<Engine::RandomStream> _frameLengths;  // while they are uneven
};
