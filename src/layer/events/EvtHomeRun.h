// The camera shots of the knock-out that decides a battle.
#pragma once

#include "layer/events/EventBase.h"

namespace App::Layer::Game {

// Watches from behind the hitter as the target flies off. It goes on aiming after its steps have run out, for as long
// as its owner keeps stepping it. Without a target it ends at once.
class KnockOutShot : public EventBase {
 public:
  bool Step() override;
  void Fin() const { cameras.ShowEvent(false); }

  CameraPair cameras;
  Ref<Node> hormerun_hitter;
  Ref<Node> hormerun_target;
  Action EffAct;  // once, when the camera is in place

 protected:
  explicit KnockOutShot(int maxHomerunCnt) : _maxHomerunCnt(maxHomerunCnt) {}

  virtual void MoveCamera(int /*stepsSoFar*/) { Aim(); }
  void Aim() const;

 private:
  bool HasCast() const { return cameras && hormerun_hitter && hormerun_target; }
  void PlaceCamera() const;

  int _maxHomerunCnt;
  int _homerunCnt = 0;
  bool _started = false;
  bool _finished = false;
};

// The player sends the last opponent flying.
class EvtHomeRunV6 : public KnockOutShot {
 public:
  EvtHomeRunV6() : KnockOutShot(80) {}
};

// The player is sent flying. The camera rides along at first, then lets go.
class EvtHomeRunLoseV6 : public KnockOutShot {
 public:
  EvtHomeRunLoseV6() : KnockOutShot(120) {}

 private:
  void MoveCamera(int stepsSoFar) override;

  Vec3 _cameraDiffPos{0};
};

}  // namespace App::Layer::Game
