#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "playtest/scenes/RewardStages.h"
#include "support/Files.h"

namespace App::Layer::Game {

// The reward stages as they are shipped, with the local ad service, touched by real taps.
class RewardStagesTest : public testing::Test {
 protected:
  // Long enough for a "No thanks" to appear, and for the result of a video to arrive.
  static constexpr int kSettleFrames = 130;

  ~RewardStagesTest() override { EXPECT_THAT(game->TakeErrors(), testing::IsEmpty()); }

  void Launch(const std::string& scene = "rewards", const std::string& ads = "fill") {
    WriteServicesJson(_home.Path(), Json{{"ads", ads}}.dump());
    game.emplace(PlaytestOptions{.home = _home.Path(), .scene = scene});
    game->RunFrames(60);
    stages = Scenes::Root().GetInChildren<RewardStages>();
    game->Do("events");
  }

  Node& At(const std::string& path) const { return stages->GetNode().Require(folder + path); }
  bool IsShown(const std::string& path) const { return At(path).IsActiveInHierarchy(); }
  void Tap(const std::string& path) { game->Do("tap " + folder + path); }

  // The names of the buttons on the screen's canvas that can be pressed now.
  std::vector<std::string> Choices() {
    std::vector<std::string> names;
    const Json ui = game->Do("ui");
    for (const Json& button : ui["buttons"]) {
      const std::filesystem::path path = button["path"].get<std::string>();
      if (button["interactable"] && path.parent_path() == folder + "Canvas") names.push_back(path.filename());
    }
    return names;
  }

  // The text that is visible at that path, if any.
  std::string TextAt(const std::string& path) {
    const Json ui = game->Do("ui");
    for (const Json& text : ui["texts"]) {
      if (text["path"] == folder + path) return text["text"];
    }
    return {};
  }

  void WatchVideo(const std::string& button, bool toTheEnd = true) {
    Tap(button);
    game->RunFrames(toTheEnd ? 170 : 20);
    game->Do("tap RewardedAd/Close");
    game->RunFrames(kSettleFrames * 2);
  }

  std::string folder;  // of the screen under test, with a closing slash
  std::optional<Playtest> game;
  Ref<RewardStages> stages;

 private:
  TempFolder _home;
};

}  // namespace App::Layer::Game
