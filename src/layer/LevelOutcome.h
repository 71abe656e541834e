#pragma once

namespace App::Layer::Game {

// What a level pays coins for.
struct LevelTally {
  int enemyKilledCount = 0;
  int brokenVaultCount = 0;
  int damageVaultCount = 0;
  int brokenBonusCount = 0;
};

// How a level ended, with the choice made on its result screen.
struct LevelOutcome {
  bool isWin = false;
  LevelTally tally;
  bool winCoinUpByAd = false;
  int winCoinUpMag = 1;
  bool loseSkipByAd = false;

  int Coins() const;
  bool Advances() const { return isWin || loseSkipByAd; }
};

}  // namespace App::Layer::Game
