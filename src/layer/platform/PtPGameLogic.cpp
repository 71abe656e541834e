/*
 * Fights a level platform by platform. UpdatePlayWait opens a platform and waits for the player to
 * be armed, the count-in leads to StartPlay, and Judge steps the fight until OnResultOncePlatform
 * picks the way on: a loss, a jump or the final win. A jump passes through MOVE_NEXT and
 * WAIT_MOVE_PLATFORM_CONTINUE_CALLBACK and returns to PLAY_WAIT with `_groundIndex` one higher.
 * That index selects the platform throughout the cycle, so it moves on after the jump and its
 * callback are both done.
 */
#include "layer/platform/PtPGameLogic.h"

#include <algorithm>

#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "effect/rescue/GirlInPrison.h"
#include "foundation/sound/SoundIF.h"
#include "layer/platform/events/EvtMovePlatform.h"
#include "layer/world/Fighters.h"

namespace App::Layer::Game {
namespace {

using Actor::BaseCharController;
using Actor::NPCController;

constexpr float kPauseFadeSeconds = 0.3f;
constexpr Vec3 kWinnerBesideCage{-0.51f, 0, -0.8f};
constexpr Vec3 kCageBehindKiller{-1.16f, 0, 6};
constexpr int kEscapeStartDelay = 3;  // these three in steps
constexpr int kEscapeDelay = 66;
constexpr int kPrisonDelay = 5;

}  // namespace

PtPGameLogic::PtPGameLogic() {
  _stateAction.SetAction(STATE::MOVE_NEXT, [this] { UpdateMoveNext(); });
  _stateAction.SetAction(STATE::WAIT_MOVE_PLATFORM_CONTINUE_CALLBACK, [this] { UpdateWaitPlatformContinueCallback(); });
}

// The player and the friends, fallen ones included, gathered afresh from the world at each call.
std::vector<BaseCharController*> PtPGameLogic::Party() const {
  std::vector<BaseCharController*> party{&Player()};
  for (NPCController* npc : _world->Actors().npcs) {
    if (npc->isFriendly) party.push_back(npc);
  }
  return party;
}

void PtPGameLogic::TakeOpeningPoses() {
  Player().AnimReady();
  for (NPCController* npc : _world->Actors().npcs) npc->platformIndex == 0 ? npc->AnimReady() : npc->AnimIdle();
}

void PtPGameLogic::UpdateInit() {
  PtPBattleLogic::UpdateInit();
  _world->SetActiveActorNamePlate(true, true, false);
  ShowHpSliders(false);
  SetActiveWeaponIcon(true);
}

void PtPGameLogic::UpdatePlayWait() {
  _hitVibrate.RestStatus();
  // Input goes first, so that PlayerIsArmed below judges the weapon as this step's input has left
  // it.
  _inputLogic.Update();
  if (IsFirstStepOfState()) OpenPlatform();
  if (PlayerIsBusy()) ShowMenuButtons(false);
  if (PlayerIsArmed()) {
    if (IsLastPlatform()) {
      _world->GirlInPrison()->DoMoveToHigh().OnComplete([this] { _world->SelectHelp(HelpBalloon::Big); });
    }
    BeginCountIn();
    _frontScreen->PlatformFight(true, [this](int) { StartPlay(); });
  }
  // Reached in the step that starts the count-in as well, so the button is refreshed after the
  // state has changed.
  RefreshBuyFriendButton();
}

void PtPGameLogic::OpenPlatform() {
  _currentPlatformLogic.StartPlay(CurrentFight());
  _frontUI->SetEnemyDirectionCount(_currentPlatformLogic.EnemyCount());
  _frontUI->HideAllDirections();
  ShowMenuButtons(true);
  SetActiveWeaponIcon(true);
  _frontScreen->SetActiveEnemyCount(true, false);
  CountEnemies(_currentPlatformLogic);

  const auto& enemies = _stage.levelData.PlatformDataArray.at(_groundIndex).Enemies;
  _frontScreen->SelectPlatformWave(_groundIndex, std::ranges::any_of(enemies, &LevelData::PlatformEnemy::IsBoss));
  if (IsLastPlatform()) _world->SelectHelp(HelpBalloon::Small);
}

void PtPGameLogic::StartPlay() {
  _frontScreen->PlatformFight(false);
  PtPBattleLogic::StartPlay();
  ChooseInputMode();
  _world->SetActiveActorNamePlate(false, true, false);
  ShowHpSliders(true);
}

void PtPGameLogic::Judge() {
  _currentPlatformLogic.Update();
  // Deaths are shown before the result is read, so the blow that ends the fight gets its sound and
  // its count too.
  for (size_t i = 0; i < _currentPlatformLogic.JustDeadEnemies().size(); ++i) {
    SoundIF::PlaySE("17_zako_homerun");
    ShowKill();
  }
  CountEnemies(_currentPlatformLogic);
  UpdateHomeRunAnimations();
  const eResultStatus result = _currentPlatformLogic.ResultStatus();
  if (result != eResultStatus::None) return OnResultOncePlatform(result);

  FollowWithCamera(Player().AITarget()->target);
  UpdateFightDisplay();
  if (_inputLogic.InputMode() == eInputMode::JoyStickAndDraw) PauseWhileRedrawing();
  _hitVibrate.FixedUpdate();
}

// Runs in each step of play in the mixed input mode and passes the same flag for on and off, so
// the fight resumes as soon as drawing ends.
void PtPGameLogic::PauseWhileRedrawing() {
  const bool redrawing = _inputLogic.InputUI() == eInputUI::Draw;
  if (redrawing) _drawLineTutorialMgr.ShowTutorial(UI::DrawArea::eTutorialDrawTextId::ReDraw);
  _frontUI->SetVisiblePauseBg(redrawing, kPauseFadeSeconds);
  PauseFightersInPlay(redrawing);
}

void PtPGameLogic::OnResultOncePlatform(eResultStatus resultStatus) {
  EndPlatform();
  if (resultStatus == eResultStatus::Lose) {
    for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
      if (info.isEnable && info.isLive) info.npc->SetAnimSpeed(0);
    }
    NPCController* killer = _currentPlatformLogic.PcKillerEnemy();
    return LoseByKnockOut(killer, killer ? &killer->GetNode() : nullptr);
  }
  if (!IsLastPlatform()) return JumpToNextPlatform();

  FreezeOnVictory();
  const auto& fallen = _currentPlatformLogic.JustDeadEnemies();
  // An empty list has no front, so null is passed when nobody is listed as just fallen.
  WinByKnockOut(fallen.empty() ? nullptr : fallen.front());
}

// --- Between platforms ---

void PtPGameLogic::JumpToNextPlatform() {
  // What the jump needs is collected while `_groundIndex` still names the old platform, hence the
  // + 1. The party's weapon sets are switched off further down and stay so until
  // UpdateWaitPlatformContinueCallback switches them on again.
  auto jump = std::make_shared<Evt::EvtMovePlatform>();
  jump->cameras = {_world->VSCameraTransform(), _ptpWorld->MovePlatformEventCameraTransform()};
  jump->pcController = Player();
  jump->endPcPosition = _world->GroundAt(_groundIndex + 1).GetPcActorSpawnPoint();
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (info.IsEnemyOnPlatform(_groundIndex + 1)) jump->nextPlatformEnemies.push_back(info.npc);
    if (!info.npc->isFriendly) continue;
    // A fallen friend keeps its slot as null, so that friends and positions stay matched by index.
    // With the second of three fallen, the list is live, null, live, and there are still three
    // positions.
    jump->friendlyControllers.push_back(info.isLive ? info.npc : nullptr);
    info.npc->RemoveCurrentWeapon();
  }
  jump->friendlyRelativePositions =
      BattleWorld::FriendlyNpcRelativePos(static_cast<int>(jump->friendlyControllers.size()));

  // Every platform gets a newly drawn weapon.
  Player().AITarget()->ClearWeapon();
  for (BaseCharController* member : Party()) {
    member->AITarget()->WeaponSet().SetActive(false);
    member->SetEnableMoveParticle(false);
  }
  auto* ai = dynamic_cast<Actor::PtPAI_Target_MultiWeapon*>(Player().AITarget());
  if (ai && ai->isEnableDown) ai->ResetDown();
  _currentEvent = std::move(jump);
  _stateAction.SetState(STATE::MOVE_NEXT);
}

void PtPGameLogic::UpdateMoveNext() {
  if (IsFirstStepOfState()) {
    // Raised before the request goes out, because the callback may come at once; in the other
    // order the flag would stay set and the wait would not end.
    _waitingPlatformCallback = true;
    _requests.OnMovePlatform(_groundIndex, [this] { _waitingPlatformCallback = false; });
  }
  const bool jumping = StepEvent();
  // Judge does not run in this state, so the home-run animations of the fallen are carried on from
  // here.
  UpdateHomeRunAnimations();
  auto* jump = dynamic_cast<Evt::EvtMovePlatform*>(_currentEvent.get());
  if (!jump) return Log::Error("未対応のイベントが実行中のようです。");
  if (jumping) return;
  jump->Fin();
  _currentEvent.reset();
  _stateAction.SetState(STATE::WAIT_MOVE_PLATFORM_CONTINUE_CALLBACK);
}

void PtPGameLogic::UpdateWaitPlatformContinueCallback() {
  // The jump and the callback can finish in either order. This state is entered after the jump,
  // and it waits here if the callback is still due.
  if (_waitingPlatformCallback) return;
  ReleaseFallenWeapons();
  // Moves on before PLAY_WAIT is entered, because OpenPlatform reads the index on the first step
  // of that state.
  ++_groundIndex;
  for (BaseCharController* member : Party()) {
    member->AnimReady();
    member->AITarget()->WeaponSet().SetActive(true);
  }
  ShowDrawWeaponFirst();
  _stateAction.SetState(STATE::PLAY_WAIT);
}

// The fallen fight no more before the level is built again, and the platforms behind are out of sight: their pieces
// go, or each platform's opponents would add theirs to those of the platforms before.
void PtPGameLogic::ReleaseFallenWeapons() {
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (!info.isLive) info.npc->AITarget()->WeaponSet().ReleaseAllPieces();
  }
}

// --- The result ---

void PtPGameLogic::StartWinSequence() {
  // A reference to the cage object and not to a local, so the callback below can still use it
  // after this method has returned. The delay is turned from steps into seconds there.
  GirlInPrison& rescue = *_world->GirlInPrison();
  Player().TransformForPosition().SetPosition(rescue.GetNode().Position() + kWinnerBesideCage);
  StartWinTimeline(kEscapeDelay,
                   [&rescue] { rescue.DoBreakAndEscapeRandomSequence(kEscapeStartDelay * Time::kFixedStep); });
}

void PtPGameLogic::MoveOut() {
  _world->GirlInPrison()->RandomGirlMotionWave();
  PtPBattleLogic::MoveOut();
}

void PtPGameLogic::StartLoseSequence(NPCController* hitter) {
  if (IsLastPlatform() && hitter) {
    Node& rescue = _world->GirlInPrison()->GetNode();
    // The hitter takes the cage's place before the cage is moved; after the next line the same
    // expression would give the shifted position.
    hitter->TransformForPosition().SetPosition(rescue.Position());
    rescue.SetPosition(rescue.Position() + kCageBehindKiller);
    _world->GirlInPrison()->SetPrisonYToLoseLow();
  }
  StartLoseDance(std::make_shared<EventLoseDanceChar>(), _ptpWorld->LoseCameraTransform(), hitter, [this](int step) {
    if (step == 5) _requests.OnStartResultEvent(false);
    // This is step 6, one after the result event, and the skip is offered at step 95.
    if (step == kPrisonDelay + 1) _frontScreen->GameEndLose(true);
    if (step == kPrisonDelay + 90) OfferLoseSkip();
  });
}

}  // namespace App::Layer::Game
