/*
 * Runs a stage of a cup on top of the state machine in BattleLogic, which calls the overrides here
 * as its states change. Waiting ends once the player has drawn a weapon, a countdown leads to
 * play, and in play the referee is asked on each tick whether the fight is decided. A decision
 * ends play and starts the win or lose path, whose screens are timed by step numbers.
 * SetStageIndexInfo must come before a battle, as the boss checks and the win screen use its
 * values.
 */
#include "layer/arena/GameLogic.h"

#include "data/GlobalModel.h"
#include "foundation/util/Saturating.h"
#include "layer/world/Fighters.h"

namespace App::Layer::Game {

// The base comes before Clear, which already uses the views that the base stores.
void GameLogic::Init(GameWorld& world, const BattleViews& views, BattleRequests requests) {
  _arena = world;
  BattleLogic::Init(world, views, std::move(requests));
  ReadyExternals();
  Clear();
}

void GameLogic::SetStageIndexInfo(int cupIndex, int stageIndex, CupLooks currentCup, CupLooks nextCup) {
  _cupIndex = cupIndex;
  _stageIndex = stageIndex;
  _currentCup = std::move(currentCup);
  _nextCup = std::move(nextCup);
}

// Goes by the index handed over with the world, not by the save, so the answer holds even after
// the save has moved on.
bool GameLogic::IsBoss() const { return _stageIndex >= GlobalModel::GetBossStageIndex(); }

void GameLogic::TakeOpeningPoses() {
  for (Actor::BaseCharController* fighter : _world->AllFighters()) fighter->AnimIdle();
}

void GameLogic::UpdateInit() {
  // The base goes first: it counts the opponents shown below, and its HideControls would otherwise
  // hide the button and counters again.
  BattleLogic::UpdateInit();
  _frontUI->BuyFriend(IsBoss());
  _frontScreen->SetActiveEnemyCount(true, IsBoss());
  _frontScreen->SetPlatformEnemyCount(_enemyCount, _enemyCount);
  _frontScreen->SetLevelEnemyCount(_enemyCount, _enemyCount);
  _frontUI->SetEnemyDirectionCount(_enemyCount);
  _frontUI->HideAllDirections();
}

void GameLogic::UpdatePlayWait() {
  _hitVibrate.RestStatus();
  _frontScreen->Ready(!PlayerIsArmed());
  if (PlayerIsArmed()) {
    // Leaving PLAY_WAIT first keeps the next tick from starting a second countdown. Play then
    // begins from the callback of Go.
    _stateAction.SetState(STATE::PLAY_COUNTDOWN);
    _frontScreen->Go(true, [this](int) { StartPlay(); });
  }
  RefreshBuyFriendButton();
}

void GameLogic::StartPlay() {
  _frontScreen->Go(false);
  BattleLogic::StartPlay();
  // Must precede the next line, which reads the mode chosen here.
  ChooseInputMode();
  _referee.playerSeeksItems = _inputLogic.InputMode() == eInputMode::DrawOnly;
  _referee.StartPlay(CurrentFight());
}

void GameLogic::Judge() {
  _referee.Update();
  CountEnemies(_referee);
  const auto& fallen = _referee.JustDeadEnemies();
  if (!fallen.empty()) ShowKill();
  UpdateHomeRunAnimations();
  _hitVibrate.FixedUpdate();

  if (_referee.ResultStatus() == eResultStatus::None) {
    // The camera keeps an opponent in view even while the player goes for an item.
    Actor::NPCController* nearest = _referee.EnemyNearestToPlayer();
    FollowWithCamera(nearest ? &nearest->GetNode() : nullptr);
    return UpdateFightDisplay();
  }
  if (_referee.ResultStatus() == eResultStatus::Win) {
    // If several opponents fell in this tick, the last one listed counts as the knock-out; with
    // none, null is passed.
    WinByKnockOut(fallen.empty() ? nullptr : fallen.back());
  } else {
    LoseByKnockOut(_referee.PcKillerEnemy(), Player().AITarget()->target);
  }
  EndPlay();
  // Items still lying on the map are removed before the result is shown.
  _arena->Map().ClearItem();
}

void GameLogic::StartWinSequence() {
  // A boss earns a key, which takes longer to show.
  const int rouletteStep = IsBoss() ? 300 : 192;
  const auto timeline = [this, rouletteStep](int step) {
    if (step == 1) {
      _frontScreen->GameEndWin(true, _cupIndex, _stageIndex, _currentCup.bossAvatarKey, _nextCup.bossAvatarKey,
                               _currentCup.iconKey, _nextCup.iconKey);
    }
    const int keys = GlobalModel::User().KeyCount;
    // With 2 keys in the save, a boss win passes 2 and 3, another win 2 and 2.
    if (step == 20) _frontScreen->GameEndKey(true, keys, SaturatingAdd(keys, IsBoss() ? 1 : 0));
    if (step == rouletteStep) StartRoulette(/*withStopButton=*/true);
  };
  // The same step number goes to the dance and to the timeline, so the roulette's start and the
  // dance are set by one value.
  StartWinDance(std::make_shared<EventDanceCharV6>(), _arena->WinnerCameraTransform(), rouletteStep, timeline);
}

void GameLogic::StartLoseSequence(Actor::NPCController* hitter) {
  StartLoseDance(std::make_shared<EventDanceCharV6>(), _arena->WinnerCameraTransform(), hitter, [this](int step) {
    if (step == 1) _frontScreen->GameEndLose(true);
    if (step == 90) OfferLoseSkip();
  });
}

}  // namespace App::Layer::Game
