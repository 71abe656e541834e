#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/ActorTypes.h"
#include "foundation/state/SimpleStateMachine.h"
#include "layer/battle/DrawLineTutorialMgr.h"
#include "layer/battle/GameLogicInput.h"
#include "layer/battle/HitVibrate.h"
#include "layer/battle/IBattle.h"
#include "layer/battle/Referee.h"
#include "layer/battle/WarningStatus.h"
#include "layer/events/DanceEvent.h"
#include "layer/events/EvtHomeRun.h"
#include "layer/world/BattleWorld.h"
#include "ui/battle/FrontScreenV6.h"

namespace App::Layer::Game {

// What the arena, the platform battle and the mowing level share: the state machine from the set-up to the choice on
// the result screen, the controls, and the answers to hits, gimmicks and items. One state action runs in each fixed
// step. Banner events, buttons and ad results arrive between steps, and only set the state or the current event.
//
// BattleLogic.cpp has the set-up and the fight, BattleContacts.cpp the contacts, BattleResult.cpp what follows the end.
class BattleLogic : public IBattle {
 public:
  void StartGame() override;
  void Clear() override;
  bool SetFriendlyCount(int friendlyCount, bool withEffect) override;
  void OverrideInputMode(eInputMode mode) override;
  STATE State() const override { return _stateAction.CurrentState(); }
  int PlatformIndex() const override { return _groundIndex; }
  void ManagedFixedUpdate() override;

 protected:
  using eInputUI = GameLogicModule::GameLogicInput::eInputUI;

  void Init(BattleWorld& world, const BattleViews& views, BattleRequests requests);

  // --- The steps that each battle fills in, in the order in which they come ---

  // Takes over the callbacks of the screens and the map, which the battles of a layer share.
  virtual void ReadyExternals();
  virtual void ShowJudge(int value) = 0;
  virtual void UpdateInit();
  // Called before the opponents are turned to the player, because the idle pose resets a fighter's facing.
  virtual void TakeOpeningPoses() = 0;
  virtual void UpdatePlayWait() = 0;
  // The count-in banner has ended.
  virtual void StartPlay();
  // One step of the fight, after the input has been read.
  virtual void Judge() = 0;
  // One step after the result has been reported. False once the result sequence may start.
  virtual bool StepEnding();
  virtual void StartWinSequence() = 0;
  virtual void StartLoseSequence(Actor::NPCController* /*hitter*/) {}
  virtual void OnPickUp(eItem itemType);

  // --- Pieces for those steps ---

  Actor::PCController& Player() const { return *_world->Actors().pc; }
  IGroundAccess& Ground() const { return _world->GroundAt(_groundIndex); }
  bool IsFirstStepOfState() const { return _stateAction.CurrentCounter() == 0; }
  bool PlayerIsArmed() const;
  Referee::Fight CurrentFight();
  void ShowDrawWeaponFirst();
  void RefreshBuyFriendButton();
  void ChooseInputMode();
  void PauseFightersInPlay(bool pause);
  void CountEnemies(const Referee& referee);
  void ShowKill();
  // The second target stays as it is when `other` is null.
  void FollowWithCamera(Node* other);
  // Hints, arrows, the warning and the rush gauge, in each step of an undecided fight.
  void UpdateFightDisplay();
  void UpdateHomeRunAnimations();
  // Takes the controls away and stops everybody.
  void EndPlay();

  // Both start the knock-out shot and report the result.
  void WinByKnockOut(Actor::NPCController* lastEnemy);
  void LoseByKnockOut(Actor::NPCController* killer, Node* cameraTarget);
  void EndBattle(bool isWin, std::shared_ptr<EventBase> event);
  // The player and the allies who still stand, or else the opponents who do.
  void StartWinDance(std::shared_ptr<DanceEvent> dance, Node& camera, int steps, Callback<void(int)> timeline);
  void StartLoseDance(std::shared_ptr<DanceEvent> dance, Node& camera, Actor::NPCController* hitter,
                      Callback<void(int)> timeline);
  void StartRoulette(bool withStopButton);
  void OfferLoseSkip();
  bool StepEvent();

  Ref<BattleWorld> _world;
  Ref<UI::FrontScreenV6> _frontScreen;
  Ref<UI::FrontUIV6> _frontUI;
  BattleRequests _requests;
  Lib::SimpleStateMachine<STATE> _stateAction;
  std::shared_ptr<EventBase> _currentEvent;
  GameLogicModule::GameLogicInput _inputLogic;
  GameLogicModule::DrawLineTutorialMgr _drawLineTutorialMgr;
  GameLogicModule::HitVibrate _hitVibrate;
  LevelTally _tally;
  int _cupIndex = 0;
  int _stageIndex = 0;
  int _groundIndex = 0;
  int _enemyCount = 0;

 private:
  void BindDrawing();
  void BindMap();
  void BindResultChoices();
  void ResetFighters();
  void SetUpVsCameraByGAParam();
  void CloseResultPanels();
  void HideControls();
  void ResetTally();
  void ResetHitLog();
  void UpdatePlay();

  void CallbackAI(int wid, const std::string& msg);
  void CallbackNpcAI(int wid, const std::string& msg);
  bool CallbackGimmick(Vec3 gimmickPosition, Vec3 otherPosition, Node& other, bool isGimmickDamage, Gimmick& gimmick);
  void CallbackGimmickComplete(Gimmick& gimmick);
  bool OnTriggerItem(eItem itemType, Collider& other);
  bool VaultsPay() const { return IsPlayingStatus() && _inputLogic.UIActive(); }

  void StartKnockOutShot(std::shared_ptr<KnockOutShot> shot, Node* hitter, Node* target, Node* cameraTarget);
  void UpdateBattleEND_WAITSAVE();
  void UpdateBattleEND();
  void StartDance(std::shared_ptr<DanceEvent> dance, Node& camera, Callback<void(int)> timeline);
  void CountUpWinCoins(bool raisedByAd);
  void OnWinAdSelectYes();
  void OnLoseSkipSelectYes();
  void OnContinueGame();

  Ref<ICoinEffectShot> _coinEffect;
  GameLogicModule::WarningStatus _warningStatus;
  HomeRunPosAnim _pcHomeRunPosAnim;
  std::vector<HomeRunPosAnim> _npcHomeRunPosAnims;
  Ref<Actor::NPCController> _killer;
  std::optional<eInputMode> _inputModeOverride;
  int _friendlyCount = 0;
  bool _lastIsWin = false;
};

}  // namespace App::Layer::Game
