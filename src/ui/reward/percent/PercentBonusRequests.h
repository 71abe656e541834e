#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game {

// What the buttons of the gauge screen ask for. After raising one, the screen waits to be told the outcome.
struct PercentBonusRequests {
  Action OnRequestEnd;
  Action OnRequestPercentUpAd;
  Action OnRequestPercentUpAdNoThanks;
  Action OnRequestGet;  // the prize without an ad, which no offer includes at present
  Action OnRequestGetAd;
  Action OnRequestGetAdNoThanks;
};

}  // namespace App::Layer::Game
