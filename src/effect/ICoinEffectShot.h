#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The full-screen rain of coins, in three sizes. A new rain replaces a running one, whose pending callbacks are
// dropped. Either callback may be empty.
class ICoinEffectShot : public virtual Trackable {
 public:
  virtual void StartCoinLose(Action onReachFirstCoin, Action onComplete) = 0;
  virtual void StartCoinWin(Action onReachFirstCoin, Action onComplete) = 0;
  virtual void StartCoinWinUp(Action onReachFirstCoin, Action onComplete) = 0;
};

}  // namespace App::Layer::Game
