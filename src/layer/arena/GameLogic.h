#pragma once

#include <string>

#include "layer/arena/GameWorld.h"
#include "layer/battle/BattleLogic.h"

namespace App::Layer::Game {

// One stage of a cup: everybody on one ground, until the last opponent or the player leaves it.
class GameLogic : public BattleLogic {
 public:
  // What the win ribbon shows of a cup.
  struct CupLooks {
    std::string bossAvatarKey;
    std::string iconKey;
  };

  void Init(GameWorld& world, const BattleViews& views, BattleRequests requests);
  void SetStageIndexInfo(int cupIndex, int stageIndex, CupLooks currentCup, CupLooks nextCup);

 private:
  bool IsBoss() const;

  void ShowJudge(int value) override { _frontScreen->ShowJudge(value); }
  void UpdateInit() override;
  void TakeOpeningPoses() override;
  void UpdatePlayWait() override;
  void StartPlay() override;
  void Judge() override;
  void StartWinSequence() override;
  void StartLoseSequence(Actor::NPCController* hitter) override;

  Ref<GameWorld> _arena;
  ArenaReferee _referee;
  CupLooks _currentCup;
  CupLooks _nextCup;
};

}  // namespace App::Layer::Game
