/*
 * Decides when the mowing level is won: StartPlay takes the field and the break callback, Update
 * compares the counts, and the result then stays Win until the next StartPlay.
 */
#pragma once

#include "actor/ai/AI_Target.h"
#include "actor/controller/PCController.h"
#include "layer/battle/Referee.h"
#include "map/breakable/BonusLevelBreakables.h"

namespace App::Layer::Game {

// The mowing level's referee: it is won when nothing is left standing, and cannot be lost.
class BonusLevelPlatformPlayLogic {
 public:
  using OnBrokenOnceDelegate = Callback<void(int brokenCount, int sumCount, Vec3 position)>;

  void StartPlay(Actor::PCController& player, BonusLevelBreakable::BonusLevelBreakables& breakables,
                 OnBrokenOnceDelegate onBrokenOnce) {
    _breakables = breakables;
    _resultStatus = eResultStatus::None;
    breakables.OnBroken = std::move(onBrokenOnce);
    player.AITarget()->NotMoveToOutOfGround = true;
  }
  void Update() {
    // The test uses the field's own counts, so an empty field, 0 of 0, is won at the first Update.
    if (_breakables->CountBroken() >= _breakables->GetObjectCount()) _resultStatus = eResultStatus::Win;
  }
  eResultStatus ResultStatus() const { return _resultStatus; }

 private:
  Ref<BonusLevelBreakable::BonusLevelBreakables> _breakables;
  eResultStatus _resultStatus = eResultStatus::None;
};

}  // namespace App::Layer::Game
