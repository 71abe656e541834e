/*
 * Runs the game's home scene inside a test and offers short helpers to touch it and read it. Start
 * has to come first, because the helpers work on the running game; it writes the services file,
 * creates the playtest and lets it settle. Stop ends the run and turns leftover errors into a test
 * failure.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/scenes/HomeAndShop.h"
#include "support/Files.h"

// Plays the "home" scene by touches. Paths may be any unambiguous ending of an object's full path.
class HomeRun : public testing::Test {
 protected:
  static constexpr const char* kPlatform = "{}";
  static constexpr const char* kArena = R"({"remote": {"Bouns_v1": "custom", "ptp": "0"}})";

  void Start(const std::string& services, const Engine::Action& prepareSave = {}, int width = 540, int height = 960) {
    // Stopping first lets one test start several runs, each with its own services, and still
    // checks the errors of the run before.
    Stop();
    WriteServicesJson(_home.Path(), services);
    _game.emplace(PlaytestOptions{.home = _home.Path(), .width = width, .height = height, .scene = "home"});
    // The save is prepared by a hook that must be set before the first frames run.
    Screens().prepareSave = prepareSave;
    Run(30);
  }
  void Stop() {
    if (_game) {
      // A test that provokes an error has to take it beforehand with TakeErrors, or it fails here.
      EXPECT_THAT(_game->TakeErrors(), testing::IsEmpty());
    }
    _game.reset();
  }
  void TearDown() override { Stop(); }

  Playtest& Game() { return *_game; }
  void Run(int frames) { _game->RunFrames(frames); }
  void Tap(const std::string& path) { _game->Do("tap " + path); }
  void PressBack() { _game->Do("key Escape"); }
  // Since the last call.
  std::vector<std::string> Sounds() { return _game->Do("events")["sounds"]; }

  template <class T>
  static T& Get(const std::string& path) {
    return *Engine::Ref(Commands::FindNode(path).Get<T>());
  }
  static HomeAndShop& Screens() { return Get<HomeAndShop>("Screens"); }
  static App::Data::UserData& User() { return App::GlobalModel::User(); }
  // A hidden parent makes this false as well, unlike IsActiveSelf.
  static bool Shows(const std::string& path) { return Commands::FindNode(path).IsActiveInHierarchy(); }
  static std::string TextOf(const std::string& path) { return Get<Engine::Text>(path).PlainText(); }
  static bool CanPress(const std::string& path) { return Get<Engine::Button>(path).AcceptsInput(); }

 private:
  // Members are destroyed in reverse order, so the folder outlives the game that uses it.
  TempFolder _home;
  std::optional<Playtest> _game;
};
