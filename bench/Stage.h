#pragma once

#include <functional>

#include "data/level/LevelData.h"
#include "layer/platform/PtPLayerGame.h"
#include "playtest/Playtest.h"

// The real game, held at one of its levels and played by the bot.
class Stage {
 public:
  using Score = std::function<int(const App::LevelData&)>;

  // Opens the first of the levels that score highest.
  explicit Stage(const Score& score);

  App::Layer::Game::PtPLayerGame& Layer() const;
  const App::LevelData& Level() const { return _level; }

  // Before each measured frame: lets the bot touch, and plays the level again once it is over or anybody is out.
  // `show` is called now and then on the way there, so that the fight finds its pictures ready as a player's would.
  void KeepPlaying(const std::function<void()>& show = {});
  void RunFrame() { _game.RunFrames(1); }

 private:
  void RunBotUntil(const std::function<bool()>& isDone, const std::function<void()>& show);
  void OpenLevel();
  bool IsPlaying() const;
  bool IsAnybodyOut() const;

  Playtest _game;
  App::LevelData _level;
};
