#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "foundation/save/LocalSaveData.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/Files.h"

// The fixture of the whole-game tests. A test fails if it leaves an error in the log that it has not taken.
//
//   Start({.services = Example("arena"), .save = {{"Coin", 500}, {"CupIndex", 2}}});
//   Do("win 1");
class GameRun : public testing::Test {
 protected:
  struct Setting {
    Json services = Json::object();  // the contents of services.json
    Json save = Json::object();      // the members that differ from a new player's record
    uint64_t seed = 1;
  };

  ~GameRun() override { Quit(); }

  static Json Example(const std::string& name) { return Json::parse(ReadExample(name)); }

  // In a new home folder. Both return as soon as the splash has brought up the scene layer.
  void Start(const Setting& setting) {
    Quit();
    _seed = setting.seed;
    WriteServicesJson(_home.emplace().Path(), setting.services.dump());
    Restart();
    if (setting.save.empty()) return;
    Json record = Do("save");
    record.update(setting.save);
    App::LocalSaveData::WriteData("UserData", record.dump());
    Restart();
  }
  void Restart() {
    Quit();
    _game.emplace(PlaytestOptions{.home = Home(), .seed = _seed});
    for (int frame = 0; !Sight::Layer(); ++frame) {
      if (frame == kLongestStartFrames) throw std::runtime_error("the game does not start");
      _game->RunFrames(1);
    }
  }

  Json Do(const std::string& command) { return _game->Do(command); }
  Playtest& Game() { return *_game; }
  const std::filesystem::path& Home() const { return _home->Path(); }

 private:
  static constexpr int kLongestStartFrames = 900;

  void Quit() {
    if (!_game) return;
    EXPECT_THAT(_game->TakeErrors(), testing::IsEmpty()) << "Errors were logged";
    _game.reset();
  }

  std::optional<TempFolder> _home;
  std::optional<Playtest> _game;
  uint64_t _seed = 1;
};
