#pragma once

#include <gmock/gmock.h>

#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

// Opens developer scenes, one after the other, over one home folder. An error left in the log fails the test.
class DevSceneTest : public testing::Test {
 protected:
  void Open(std::string_view scene) {
    ExpectNoErrors();
    game.emplace(PlaytestOptions{.home = home.Path(), .scene = std::string(scene)});
    game->RunFrames(2);
  }
  void TearDown() override { ExpectNoErrors(); }

  void Tap(const std::string& path) { game->Do("tap " + path); }
  static bool Shows(const std::string& path) { return Commands::FindNode(path).IsActiveInHierarchy(); }

  template <class T>
  static T& Get(const std::string& path) {
    return *Engine::Ref(Commands::FindNode(path).Get<T>());
  }

  // Throws after a minute of game time.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == 1800) throw std::runtime_error("it never happened");
      game->RunFrames(1);
    }
  }

  TempFolder home;
  std::optional<Playtest> game;

 private:
  void ExpectNoErrors() {
    if (!game) return;
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
  }
};
