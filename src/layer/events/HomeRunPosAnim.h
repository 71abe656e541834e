#pragma once

#include <optional>

#include "actor/IActorTransformData.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The flight of a knocked-out fighter, away from its hitter. Its owner updates it once in each fixed step.
class HomeRunPosAnim {
 public:
  using Fighter = Actor::IActorTransformData;

  HomeRunPosAnim() = default;
  HomeRunPosAnim(Fighter* target, Fighter* hitter) { SetTargetHitter(target, hitter); }

  void SetTargetHitter(Fighter* target, Fighter* hitter);
  void Play(Fighter* target, Fighter* hitter);
  void Play();
  void Update();
  void Stop() { _play = false; }
  void Pause() { _pause = true; }
  void Resume() { _pause = false; }

  bool IsPlaying() const { return _play; }
  bool isFinished() const { return _homerunCnt >= kMaxHomerunCnt; }

  std::optional<Vec3> defaultHitterPosition;

 private:
  static constexpr int kMaxHomerunCnt = 80;

  Ref<Fighter> _target;
  Ref<Fighter> _hitter;
  Vec3 _direction{0};
  int _homerunCnt = 0;
  bool _play = false;
  bool _pause = false;
};

}  // namespace App::Layer::Game
