/*
 * Plays the winner's exit: after 0.8 seconds the event camera shakes for 0.7 seconds while the
 * body rises three units in 0.5, and the body is hidden when the shake, the longer of the two, has
 * ended.
 */
#include "layer/platform/events/EvtWinMoveOut.h"

#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game::Evt {

bool EvtWinMoveOut::SetUp() {
  if (!_pcController) return false;
  _pcController->AnimMoveToPlatform();
  _pcController->EfWin(false);
  const Ref<Node> body = _pcController->TransformForPosition();
  Play(Sequence::Create()
           .AppendInterval(0.8f)
           .AppendCallback([] { SoundIF::PlaySE("9_clearjump"); })
           .Append(Tweens::ShakePosition(*_eventCamera, 0.7f, {.strength = 0.3f, .vibrato = 10}))
           .Join(Tweens::MoveBy(*body, kUp * 3.f, 0.5f).SetEase(EaseType::OutCubic))
           .AppendCallback([body] { body->SetActive(false); }));
  return true;
}

}  // namespace App::Layer::Game::Evt
