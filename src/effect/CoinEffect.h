/*
 * Offers three coin rains that share one canvas, one camera and one timeline, which is why two of
 * them cannot run together. The three interface methods differ only in the type that they pass to
 * Play. Play picks the matching node and duration, and the timeline then fires the callbacks.
 */
#pragma once

#include <array>

#include "effect/ICoinEffectShot.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game {

// Plays one of three rains in front of its own camera. Hiding its node drops the pending callbacks.
class CoinEffect : public Component, public ICoinEffectShot {
 public:
  // The values index both `_rains` and the durations in EffectSec, so all three have to keep the
  // same order: Win is 1, which gives CoinsWin and 5 seconds.
  enum class eType { Lose, Win, WinUp };
  // Seconds from the start of a rain to its first callback, well within the shortest rain of 3
  // seconds.
  static constexpr float kEffectReachSec = 1;
  static float EffectSec(eType type);

  void Play(eType type, Action onReachFirstCoin, Action onComplete);
  void StartCoinLose(Action onReach, Action onComplete) override { Play(eType::Lose, onReach, onComplete); }
  void StartCoinWin(Action onReach, Action onComplete) override { Play(eType::Win, onReach, onComplete); }
  void StartCoinWinUp(Action onReach, Action onComplete) override { Play(eType::WinUp, onReach, onComplete); }

 private:
  ObjectItem<Node> _canvas{"Canvas"};
  ObjectItem<Node> _camera{"CoinCamera"};
  std::array<ObjectItem<Node>, 3> _rains{ObjectItem<Node>{"CoinCamera/CoinEff/CoinsLose"},
                                         ObjectItem<Node>{"CoinCamera/CoinEff/CoinsWin"},
                                         ObjectItem<Node>{"CoinCamera/CoinEff/CoinsWinUp"}};

  void OnDisable() override { _timeline.Kill(); }
  void ShowStage(bool shown);

  Sequence _timeline;
};

}  // namespace App::Layer::Game
