/*
 * Builds camera sequences for the platform events; the caller appends them to its own timeline.
 */
#include "layer/platform/events/BossTaunt.h"

#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"

namespace App::Layer::Game::Evt {

Sequence BossTaunt(const std::vector<Ref<Actor::NPCController>>& bosses, Node& camera) {
  constexpr int kRumbles = 30;

  const Sequence taunt = Sequence::Create();
  if (bosses.empty()) return taunt;
  // No interval lies between these callbacks, so all bosses roar at the same moment. Each checks
  // its boss when it runs, since the fighter may be gone by then.
  for (const Ref<Actor::NPCController>& boss : bosses) {
    taunt.AppendCallback([boss] {
      SoundIF::PlaySE("5_boss");
      if (boss) boss->AnimTaunt();
    });
  }
  const Sequence rumble = Sequence::Create();
  // 30 rumbles at 0.05 s last 1.5 s, inside the 1.8 s camera shake they are joined to.
  for (int i = 0; i < kRumbles; ++i) {
    rumble.AppendCallback([] { VibrateWrap::Vibrate(VibrateWrap::eVibrateType::WeakShort); }).AppendInterval(0.05f);
  }
  return taunt.AppendInterval(0.4f)
      .Append(Tweens::ShakePosition(camera, 1.8f, {.strength = 0.1f, .vibrato = 20}))
      .Join(rumble);
}

Sequence Glide(Node& camera, Vec3 position, Quat rotation, float seconds) {
  return Sequence::Create()
      .Append(Tweens::Move(camera, position, seconds))
      .Join(Tweens::Rotate(camera, rotation, seconds));
}

}  // namespace App::Layer::Game::Evt
