/*
 * Plays the coin rain in simulated time and checks which of its callbacks run. The fixture builds
 * the real content under the root and turns each callback into a line of text, so one list shows
 * both what ran and in what order. Starting another rain or hiding the effect must drop whatever
 * is still pending.
 */
#include "content/effects/Coins.h"
#include "effect/CoinEffect.h"
#include "support/TestRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

class CoinEffectTest : public TestRun {
 protected:
  Engine::Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  bool Shows(std::string_view path) { return effect.GetNode().Require(path).IsActiveInHierarchy(); }

  CoinEffect& effect = *Build(Root(), "CoinEffect", Content::BuildCoinRain).Get<CoinEffect>();
  std::vector<std::string> notes;
};

TEST_F(CoinEffectTest, ANewRainReplacesTheRunningOneAndItsCallbacks) {
  effect.StartCoinWin(Note("win reached"), Note("win over"));
  RunSeconds(2);
  effect.StartCoinLose(Note("lose reached"), Note("lose over"));
  EXPECT_TRUE(Shows("CoinCamera/CoinEff/CoinsLose"));
  EXPECT_FALSE(Shows("CoinCamera/CoinEff/CoinsWin"));

  RunSeconds(2.9f);
  EXPECT_THAT(notes, ElementsAre("win reached", "lose reached"));
  RunSeconds(5);
  EXPECT_THAT(notes, ElementsAre("win reached", "lose reached", "lose over"));
  EXPECT_FALSE(Shows("CoinCamera") || Shows("Canvas"));
}

TEST_F(CoinEffectTest, HidingItDropsThePendingCallbacks) {
  effect.StartCoinWinUp(Note("reached"), Note("over"));
  // No frame runs between hiding and showing, so the switch itself has to drop the callbacks, not
  // a later update.
  effect.GetNode().SetActive(false).SetActive(true);
  RunSeconds(7);
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace App::Layer::Game
