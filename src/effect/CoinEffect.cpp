/*
 * Runs a coin rain as one timeline: the chosen rain is shown with the canvas and the camera, the
 * first callback fires on the way, and the stage is hidden when the rain's time is up.
 */
#include "effect/CoinEffect.h"

namespace App::Layer::Game {

float CoinEffect::EffectSec(eType type) {
  // Indexed by the value of eType, so the order has to follow the enum.
  constexpr std::array kSeconds{3.f, 5.f, 6.f};
  return kSeconds.at(static_cast<size_t>(type));
}

void CoinEffect::Play(eType type, Action onReachFirstCoin, Action onComplete) {
  _timeline.Kill();
  // Hiding the stage and showing it again starts the rain afresh.
  ShowStage(false);
  for (size_t index = 0; index < _rains.size(); ++index) {
    _rains[index].Require(this).SetActive(index == static_cast<size_t>(type));
  }
  ShowStage(true);

  _timeline = Sequence::Create()
                  .AppendInterval(EffectSec(type))
                  .InsertCallback(kEffectReachSec, std::move(onReachFirstCoin))
                  .OnComplete([this, onComplete] {
                    // Hiding comes first because `onComplete` may start another rain, which a
                    // later hide would switch off.
                    ShowStage(false);
                    onComplete();
                  })
                  .SetLink(*this);
}

void CoinEffect::ShowStage(bool shown) {
  _canvas.Require(this).SetActive(shown);
  _camera.Require(this).SetActive(shown);
}

}  // namespace App::Layer::Game
