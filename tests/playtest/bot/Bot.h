#pragma once

#include <optional>

#include "engine/math/Random.h"
#include "playtest/bot/Finger.h"

namespace App::Layer::Game {
class SceneLayer;
}

// A decent player who watches no ad that can be declined. It reads whatever it likes, but acts only by touches, and it
// remembers nothing of the game but how long the fight has gone on with nobody knocked out, so it can take over
// anywhere. The run's one bot is PerRun<Bot>().
class Bot {
 public:
  Bot();

  // Before each frame that it plays.
  void Act();
  void LetGo() { _finger.Lift(); }

  bool isOn = false;
  bool steers = true;

 private:
  void WatchTheFight();
  bool PressSomething();
  bool TryAnotherWeapon(const App::Layer::Game::SceneLayer& layer);
  void Draw(const App::Layer::Game::SceneLayer& layer);
  void Steer(App::Layer::Game::SceneLayer& layer);

  Finger _finger;
  Engine::RandomStream _random;  // its own, so that its whims leave the game's luck alone
  int _framesToNextLook = 0;
  int _fightersStanding = -1;  // on the fight's ground while it is in play, else -1
  int _framesWithoutKnockOut = 0;
};
