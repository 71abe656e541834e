/*
 * Drives a battle as a state machine that advances once per fixed update. Init wires world, views
 * and states; StartGame enters INIT, which resets the fighters and leads to PLAY_WAIT. The derived
 * mode decides when to call StartPlay and, through Judge, when the fight is over. The world's live
 * infos, the flight animations and the tally are shared between these steps and reset for each
 * battle. The UI handlers are bound anew before each start, and the chosen input mode decides
 * whether the player steers or the fighter moves by itself.
 */
#include "layer/battle/BattleLogic.h"

#include "data/GlobalModel.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/vibration/VibrateWrap.h"
#include "layer/StageSetup.h"
#include "layer/world/Fighters.h"
#include "ui/battle/VSCameraV6.h"

namespace App::Layer::Game {

using Actor::BaseCharController;
using UI::VSCameraV6;

void BattleLogic::Init(BattleWorld& world, const BattleViews& views, BattleRequests requests) {
  // World and views are stored first, because BindMap and ResetTally at the end already use them.
  _world = world;
  _frontScreen = views.frontScreen;
  _frontUI = views.frontUi;
  _coinEffect = views.coinEffect;
  _requests = std::move(requests);
  _updater.Add(_frontUI);
  _updater.Add(_frontScreen);

  _stateAction.SetAction(STATE::INIT, [this] { UpdateInit(); });
  _stateAction.SetAction(STATE::PLAY_WAIT, [this] { UpdatePlayWait(); });
  _stateAction.SetAction(STATE::PLAY, [this] { UpdatePlay(); });
  _stateAction.SetAction(STATE::BATTLE_END_WAIT_SAVE, [this] { UpdateBattleEND_WAITSAVE(); });
  _stateAction.SetAction(STATE::BATTLE_END, [this] { UpdateBattleEND(); });
  _stateAction.SetAction(STATE::WIN, [this] { StepEvent(); });
  _stateAction.SetAction(STATE::LOSE, [this] { StepEvent(); });
  // Nothing is registered for NONE here, so the battle idles until StartGame.
  _stateAction.SetState(STATE::NONE);

  _drawLineTutorialMgr.FrontUi = _frontUI;
  _inputLogic.Init(*_frontUI, world.VSCamera().center_pos);
  _inputLogic.IsEnableInputUpdate = [this] { return CurrentUpdateEnabled(); };
  // Already now: an unanswered contact would wear a gimmick down before the first battle.
  BindMap();
  ResetTally();
}

// Only sets the state: the reset itself happens in UpdateInit, when the state machine next runs.
void BattleLogic::StartGame() {
  ReadyExternals();
  _stateAction.SetState(STATE::INIT);
}

void BattleLogic::Clear() {
  // The state goes first, so that no battle step is pending while the screens are taken down.
  _stateAction.SetState(STATE::NONE);
  _currentEvent.reset();
  HideControls();
  _frontUI->SetVisibleBoosterTutorial(false);
  _frontUI->SetVisibleGimmickTutorial(false);
  CloseResultPanels();
  ResetTally();
  _warningStatus.Reset();
  _inputLogic.Reset();
}

// The count is kept even without a world, and ResetFighters applies it at the next set-up. The
// result tells whether a world was there to change at once.
bool BattleLogic::SetFriendlyCount(int friendlyCount, bool withEffect) {
  _friendlyCount = friendlyCount;
  if (_world) _world->ChangeFriendCount(friendlyCount, withEffect);
  return _world != nullptr;
}

void BattleLogic::ManagedFixedUpdate() {
  IBattle::ManagedFixedUpdate();
  _stateAction.Run();
}

// Runs at Init in the arena and again at each StartGame, so the bindings here replace older ones
// instead of adding to them.
void BattleLogic::ReadyExternals() {
  BindDrawing();
  BindMap();
  BindResultChoices();
  // Later than that, the new ally would miss the start of play and stand frozen.
  _frontUI->OnRequestBuyFriend = WhileLive([this] {
    if (State() == STATE::PLAY_WAIT) _requests.OnRequestBuyFriend();
  });
  _inputLogic.ReadyExternals();
}

void BattleLogic::BindDrawing() {
  // Clearing before adding keeps a repeated binding from handling one drawn line twice.
  _frontUI->DrawLine_JudgeAct().Clear();
  _frontUI->DrawLine_JudgeAct().Add(WhileLive([this](int value) { ShowJudge(value); }));
  _frontUI->DrawLine_OnCreatedPosList().Clear();
  _frontUI->DrawLine_OnCreatedPosList().Add([this](const std::vector<Vec3>& points) {
    // The weapon is created before the others are told, since the hit log and the input logic then
    // start afresh with the new one.
    Player().CreateFromPosListXY(points);
    _drawLineTutorialMgr.OnShowedTutorial();
    ResetHitLog();
    _inputLogic.OnCreatedNewWeapon();
  });
}

// --- Set-up ---

void BattleLogic::UpdateInit() {
  // The order matters: fighters are reset before the camera aims at the player, and HideControls
  // runs before the drawing prompt and tutorials are shown, or it would hide them.
  _groundIndex = 0;
  ResetFighters();
  SetUpVsCameraByGAParam();
  _world->AimCameraAtPlayer();

  HideControls();
  CloseResultPanels();
  ResetTally();
  ShowDrawWeaponFirst();
  RefreshBuyFriendButton();
  _drawLineTutorialMgr.Reset();
  _drawLineTutorialMgr.enable = false;
  _frontUI->SetVisibleBoosterTutorial(StageSetup::IsBoosterTutorialLevel(),
                                      [this] { _frontUI->SetVisibleBoosterTutorial(false); });
  _frontUI->SetVisibleGimmickTutorial(StageSetup::IsGimmickTutorialLevel(),
                                      [this] { _frontUI->SetVisibleGimmickTutorial(false); });
  // Entered last, so waiting starts with everything in place.
  _stateAction.SetState(STATE::PLAY_WAIT);
}

void BattleLogic::ResetFighters() {
  for (BaseCharController* fighter : _world->AllFighters()) {
    fighter->GetNode().SetActive(true);
    fighter->AITarget()->isOldMoveAi = GARemoteParamModel::IsOldMoveAi();
    // Fighters stay paused and without effects until StartPlay releases them.
    fighter->Pause(true);
    Fighters::AllowEffects(*fighter, false);
  }
  Player().AITarget()->callback_app = [this](int wid, const std::string& msg) { CallbackAI(wid, msg); };
  TakeOpeningPoses();
  _pcHomeRunPosAnim.Stop();
  _npcHomeRunPosAnims.clear();
  _enemyCount = 0;
  for (NpcLiveInfo& info : _world->NpcLiveInfos()) {
    Actor::NPCController& npc = *info.npc;
    npc.StartNPC();
    npc.AITarget()->callback_app = [this](int wid, const std::string& msg) { CallbackNpcAI(wid, msg); };
    npc.TransformForRotation().SetLocalEuler({0, npc.isFriendly ? 0 : 180, 0});
    // One flight per live info, in the same order. UpdateHomeRunAnimations relies on this when it
    // uses the flight's index to find the actor.
    _npcHomeRunPosAnims.emplace_back(&npc, &Player());
    info.ClearLive();
    // Allies are left out, so the counters show opponents only.
    if (!npc.isFriendly) ++_enemyCount;
  }
  // Applied last, because the loop at the top activated the allies too, whatever their number
  // should be.
  _world->ChangeFriendCount(_friendlyCount, false);
}

void BattleLogic::SetUpVsCameraByGAParam() {
  using GARemoteParamModel::eCameraMode;
  const eCameraMode mode = GARemoteParamModel::CameraMode();
  // An unknown mode is rejected here; below, it would silently pass for Normal.
  if (mode != eCameraMode::Normal && mode != eCameraMode::SlowEqualRotation && mode != eCameraMode::Lock) {
    throw std::out_of_range("cameraMode");
  }
  const bool slow = mode == eCameraMode::SlowEqualRotation;
  VSCameraV6& camera = _world->VSCamera();
  camera.SetType(slow                        ? VSCameraV6::eType::EqualRotation
                 : mode == eCameraMode::Lock ? VSCameraV6::eType::LockRotation
                                             : VSCameraV6::eType::Normal);
  // The slow mode turns at half the rate of the others, 0.005 against 0.01, and also follows
  // position at 0.7 instead of 1.
  camera.position_lerp = slow ? 0.7f : 1;
  camera.rotation_lerp = slow ? 0.005f : 0.01f;
}

// Shared by Clear, UpdateInit and EndPlay. A control that should be visible afterwards must be
// switched on after this call.
void BattleLogic::HideControls() {
  _inputLogic.SetUIActive(false);
  _frontUI->JoyPadTutorial(false);
  _frontUI->SetVisibleCtrUIBtnTutorial(false);
  _frontUI->BuyFriend(false);
  _frontUI->EnableAttack(false);
  _frontUI->SetVisiblePauseBg(false, 0);
  _frontUI->HideAllDirections();
  _frontScreen->Warning(false);
  _frontScreen->SetActiveEnemyCount(false, false);
}

void BattleLogic::ResetTally() {
  _tally = {};
  _frontScreen->SetDamageVaultCount(0);
  _frontScreen->SetBrokenVaultCount(0);
  _frontScreen->SetBrokenBonusCount(0, 0);
}

// Used when a new weapon is drawn, so that hits with the old one no longer feed the warning.
void BattleLogic::ResetHitLog() {
  _warningStatus.ResetHitLog();
  _frontScreen->Warning(false);
}

void BattleLogic::ShowDrawWeaponFirst() {
  // Drawing is forced whatever mode is configured, as the fight cannot start unarmed;
  // ChooseInputMode sets the real mode later.
  _inputLogic.SetInputMode(eInputMode::DrawOnly);
  _inputLogic.SetUIActive(true);
  _frontUI->DrawLineTutorial(true, 0);
}

void BattleLogic::RefreshBuyFriendButton() {
  // Without a callback the list counts as not full; with one, a remaining count of 0 or less marks
  // it full.
  _frontUI->SetFriendFull(_requests.GetCanBuyFriendCount && _requests.GetCanBuyFriendCount() <= 0);
  _frontUI->OnChangeCoinOrPrice();
}

bool BattleLogic::PlayerIsArmed() const { return Player().AITarget()->WeaponSet().IsCreatedAllWeapon(); }

Referee::Fight BattleLogic::CurrentFight() {
  return {_world->NpcLiveInfos(), _npcHomeRunPosAnims, Player(), Ground(), _groundIndex};
}

// --- The fight ---

void BattleLogic::StartPlay() {
  Log::Info("Fight");
  _stateAction.SetState(STATE::PLAY);
  Fighters::StartFighting(Player());
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    // Fighters on another platform or no longer live stay paused.
    if (info.IsOnPlatform(_groundIndex) && info.isLive) Fighters::StartFighting(*info.npc);
  }
  _currentEvent.reset();
  _world->VSCamera().b_pause = false;
}

void BattleLogic::OverrideInputMode(eInputMode mode) {
  // Kept even outside play, where ChooseInputMode picks it up at the next start. During play it
  // takes effect at once.
  _inputModeOverride = mode;
  if (!IsPlayingStatus()) return;
  // A redraw may be holding the fight.
  _frontUI->SetVisiblePauseBg(false, 0);
  PauseFightersInPlay(false);
  ChooseInputMode();
}

void BattleLogic::ChooseInputMode() {
  // The first match wins: the override, then stick with drawing, then stick alone, and drawing if
  // none applies.
  const eInputMode mode = _inputModeOverride                        ? *_inputModeOverride
                          : GARemoteParamModel::IsDrawAndJoyStick() ? eInputMode::JoyStickAndDraw
                          : GARemoteParamModel::IsJoyStickMode()    ? eInputMode::JoyStickOnly
                                                                    : eInputMode::DrawOnly;
  _inputLogic.SetInputMode(mode);
  _frontUI->JoyPadTutorial(mode != eInputMode::DrawOnly);
  // The button tutorial is for the first stage of the first cup, whereas the drawing tutorial
  // covers that whole cup.
  _frontUI->SetVisibleCtrUIBtnTutorial(mode == eInputMode::JoyStickAndDraw && _cupIndex <= 0 && _stageIndex <= 0);
  _drawLineTutorialMgr.enable = mode == eInputMode::DrawOnly && _cupIndex <= 0;
  _inputLogic.SetUIActive(true);
}

void BattleLogic::UpdatePlay() {
  // Without a player there is nothing to steer or judge, so the tick is skipped.
  if (!_world->Actors().pc) return;
  _inputLogic.Update();
  // Without the stick, the fighter steers itself.
  const bool steered = _inputLogic.InputUI() == eInputUI::JoyStick;
  Player().AITarget()->PcInputController = steered ? &_inputLogic.PcInputController() : nullptr;
  _frontUI->BuyFriend(false);
  // Comes last, so the verdict follows this tick's input and nothing here touches the controls
  // after EndPlay has hidden them.
  Judge();
}

void BattleLogic::PauseFightersInPlay(bool pause) {
  Player().Pause(pause);
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (info.IsOnPlatform(_groundIndex) && info.isLive) info.npc->Pause(pause);
  }
}

void BattleLogic::CountEnemies(const Referee& referee) {
  // Recounted from zero on each call, so a fallen opponent is not added twice. With 5 opponents
  // and 2 down, the level counter shows 3 of 5.
  _tally.enemyKilledCount = 0;
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (!info.isLive && !info.npc->isFriendly) ++_tally.enemyKilledCount;
  }
  _frontScreen->SetLevelEnemyCount(_enemyCount - _tally.enemyKilledCount, _enemyCount);
  _frontScreen->SetPlatformEnemyCount(referee.LivingEnemyCount(), referee.EnemyCount());
}

void BattleLogic::ShowKill() {
  _frontScreen->ShotKilled(GlobalModel::SettingDataModel().EnemyKilledOnceCoin());
  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
}

void BattleLogic::FollowWithCamera(Node* other) {
  // With null the camera keeps its former target but still updates.
  if (other) _world->VSCamera().target_2 = other;
  _world->VSCamera().UpdateCamera(false);
}

void BattleLogic::UpdateFightDisplay() {
  _drawLineTutorialMgr.PlayUpdate();
  _frontUI->EnableAttack(true);
  _frontUI->SetAttackCoolTimeProgress(Player().RushCooldownNormalize());

  std::vector<Vec3> enemies;
  std::vector<std::optional<Vec3>> arrows;
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (!info.IsEnemyOnPlatform(_groundIndex)) continue;
    enemies.push_back(Fighters::PositionOf(*info.npc));
    // A fallen opponent keeps its place as an empty entry, so the arrows of the others do not
    // shift to new indexes.
    arrows.push_back(info.isLive ? std::optional(enemies.back()) : std::nullopt);
  }
  _frontUI->SetEnemyWorldPosition(arrows);

  const bool drawing = _inputLogic.InputUI() == eInputUI::Draw;
  // The warning belongs to drawing; with the stick it is switched off by the next line.
  if (drawing) _warningStatus.Update(Fighters::PositionOf(Player()), Ground(), enemies);
  _frontScreen->Warning(drawing && _warningStatus.IsWarning());
  if (drawing) _frontUI->SetVisibleCtrUIBtnTutorial(false);
  if (_inputLogic.IsJoystickUsing()) _frontUI->JoyPadTutorial(false);
}

void BattleLogic::UpdateHomeRunAnimations() {
  _pcHomeRunPosAnim.Update();
  for (size_t i = 0; i < _npcHomeRunPosAnims.size(); ++i) {
    HomeRunPosAnim& flight = _npcHomeRunPosAnims[i];
    flight.Update();
    // The fighter is hidden only when its flight has ended, so it stays visible while it flies
    // off.
    if (flight.IsPlaying() && flight.isFinished()) _world->Actors().npcs[i]->GetNode().SetActive(false);
  }
}

// Pauses allies and opponents on every platform too, unlike PauseFightersInPlay, which touches
// only living ones on the current ground and the player.
void BattleLogic::EndPlay() {
  HideControls();
  Fighters::AllowBuffLooks(Player(), false);
  for (BaseCharController* fighter : _world->AllFighters()) fighter->Pause(true);
}

}  // namespace App::Layer::Game
