// From the deciding knock-out to the player's choice on the result screen.
#include "actor/factory/ActorFactory.h"
#include "data/GlobalModel.h"
#include "layer/battle/BattleLogic.h"
#include "layer/events/EventAddCoin.h"
#include "layer/events/EventWinRoulette.h"
#include "layer/world/Fighters.h"
#include "ui/battle/VSCameraV6.h"

namespace App::Layer::Game {

using Actor::NPCController;
using eCoinAddType = UI::FrontScreenV6::eCoinAddType;

// Without a last opponent the target is null, so StartKnockOutShot keeps the camera on the second
// target it already had.
void BattleLogic::WinByKnockOut(NPCController* lastEnemy) {
  Log::Info("Win");
  Node* target = lastEnemy ? &lastEnemy->GetNode() : nullptr;
  auto shot = std::make_shared<EvtHomeRunV6>();
  shot->EffAct = [this] { _frontScreen->Smash(true); };
  StartKnockOutShot(shot, &Player().GetNode(), target, target);
  EndBattle(true, shot);
}

// The killer may be null, when nobody gets the blame for the fall. The blow is then reckoned from
// the centre of the platform, and StepEnding later finds no victor to leave on screen.
void BattleLogic::LoseByKnockOut(NPCController* killer, Node* cameraTarget) {
  Log::Info("Lose");
  _killer = killer;
  auto shot = std::make_shared<EvtHomeRunLoseV6>();
  shot->EffAct = [this] { _frontScreen->Lose(true); };
  StartKnockOutShot(shot, killer ? &killer->GetNode() : nullptr, &Player().GetNode(), cameraTarget);
  Fighters::BlowAway(Player(), killer ? Fighters::PositionOf(*killer) : Ground().GetCenterWorldPosition());
  _pcHomeRunPosAnim.Play(&Player(), killer);
  EndBattle(false, shot);
}

// The shot starts from the battle camera, so that one first snaps round to face the blow.
void BattleLogic::StartKnockOutShot(std::shared_ptr<KnockOutShot> shot, Node* hitter, Node* target,
                                    Node* cameraTarget) {
  UI::VSCameraV6& camera = _world->VSCamera();
  if (cameraTarget) camera.target_2 = cameraTarget;
  camera.SetType(UI::VSCameraV6::eType::Normal);
  camera.position_lerp = 1;
  camera.rotation_lerp = 0.01f;
  camera.UpdateCamera(true);

  shot->cameras = {_world->VSCameraTransform(), _world->HrEventCameraTransform()};
  shot->hormerun_hitter = hitter;
  shot->hormerun_target = target;
}

// The shot must be complete before it comes here, because from now on StepEvent runs it. The
// stored result then decides what is reported, who stays in the picture and which sequence
// follows.
void BattleLogic::EndBattle(bool isWin, std::shared_ptr<EventBase> event) {
  _lastIsWin = isWin;
  _currentEvent = std::move(event);
  _stateAction.SetState(STATE::BATTLE_END_WAIT_SAVE);
}

// False means that there is no event or that the event has ended; StepEnding takes both as the
// sign to go on.
bool BattleLogic::StepEvent() {
  // The copy keeps the event alive while its callbacks replace it.
  const std::shared_ptr<EventBase> event = _currentEvent;
  return event && event->Step();
}

void BattleLogic::UpdateBattleEND_WAITSAVE() {
  // The counter starts at 0, so the report goes out in the second step of this state, and only
  // once. The continuation may run inside the call, as the default request does, or many steps
  // later; the shot keeps moving in the meantime.
  if (_stateAction.CurrentCounter() == 1) {
    _requests.OnResultOnceGame(_lastIsWin, [this] { _stateAction.SetState(STATE::BATTLE_END); });
  }
  StepEvent();
  UpdateHomeRunAnimations();
}

// While the shot runs this only steps it. When it ends, the shot is finished off and the other
// fighters are hidden, so a derived battle that adds to the ending has to let this part run first.
bool BattleLogic::StepEnding() {
  if (StepEvent()) {
    UpdateHomeRunAnimations();
    return true;
  }
  if (auto* shot = dynamic_cast<KnockOutShot*>(_currentEvent.get())) shot->Fin();
  // Only the one who dealt the blow stays in the picture.
  const Actor::BaseCharController* victor = &Player();
  // After a defeat without a killer this is null, and the loop below hides everybody, the player
  // included.
  if (!_lastIsWin) victor = _killer;
  for (Actor::BaseCharController* fighter : _world->AllFighters()) {
    if (fighter != victor) fighter->GetNode().SetActive(false);
  }
  return false;
}

void BattleLogic::UpdateBattleEND() {
  if (StepEnding()) return;
  for (Actor::BaseCharController* fighter : _world->AllFighters()) {
    Fighters::ShowNamePlate(*fighter, false);
    Fighters::AllowEffects(*fighter, false);
  }
  // The state changes before the sequence starts, so a sequence that sets a state of its own is
  // not overwritten.
  _stateAction.SetState(_lastIsWin ? STATE::WIN : STATE::LOSE);
  _lastIsWin ? StartWinSequence() : StartLoseSequence(_killer);
}

void BattleLogic::StartWinDance(std::shared_ptr<DanceEvent> dance, Node& camera, int steps,
                                Callback<void(int)> timeline) {
  Player().TransformForRotation().SetRotation(DanceEvent::charRotation());
  dance->target_char = Player();
  dance->dance_target_chars = {dance->target_char};
  int slot = 0;
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    if (!info.npc->isFriendly) continue;
    // The slot is used up before the check for fallen allies, so each ally keeps a fixed place.
    // With three allies and the second one down, the others stand in slots 0 and 2, and slot 1
    // stays empty.
    const Vec3 place =
        BattleWorld::GetFriendlyNpcStartPosition(Actor::ActorFactory::FriendlyNpcLength, slot++, Player());
    if (!info.isEnable || !info.isLive) continue;
    info.npc->TransformForPosition().SetPosition(place);
    dance->dance_target_chars.push_back(info.npc);
  }
  // Has to be set before StartDance, which initialises the event.
  dance->maxCallbackActionCount = steps;
  StartDance(std::move(dance), camera, std::move(timeline));
}

// The hitter may be null here, as in LoseByKnockOut. The dancers are the opponents who still
// stand, while the down effect is switched off for every NPC, fallen ones and allies included.
void BattleLogic::StartLoseDance(std::shared_ptr<DanceEvent> dance, Node& camera, NPCController* hitter,
                                 Callback<void(int)> timeline) {
  dance->target_char = hitter;
  for (const NpcLiveInfo& info : _world->NpcLiveInfos()) {
    info.npc->EffDown(false);
    if (info.isLive && !info.npc->isFriendly) dance->dance_target_chars.push_back(info.npc);
  }
  StartDance(std::move(dance), camera, std::move(timeline));
}

// The dancers, cameras and timeline are all in place before Init, and the event becomes current
// only after it. That drops the battle's hold on the event before it, usually the knock-out shot.
void BattleLogic::StartDance(std::shared_ptr<DanceEvent> dance, Node& camera, Callback<void(int)> timeline) {
  for (Actor::BaseCharController* dancer : dance->dance_target_chars) dancer->SetAnimSpeed(1);
  dance->cameras = {_world->VSCameraTransform(), camera};
  dance->callback_action = std::move(timeline);
  dance->Init();
  _currentEvent = std::move(dance);
}

// --- The choices ---

void BattleLogic::StartRoulette(bool withStopButton) {
  _currentEvent = std::make_shared<Evt::EventWinRoulette>(*_frontScreen, !withStopButton);
  _frontScreen->GameEndCoinAdd(true, LevelOutcome{true, _tally}.Coins());
  _frontScreen->GameEndCoin(true, 0, GlobalModel::User().Coin, false, eCoinAddType::None);
}

// Unlike the count-up after a win, this event gets no callback, so its end does not continue the
// game; the buttons do.
void BattleLogic::OfferLoseSkip() {
  const LevelOutcome loss{false, _tally};
  _frontScreen->GameEndCoinAdd(true, loss.Coins());
  _frontScreen->LoseSkipAdSelect(true);
  _currentEvent = std::make_shared<Evt::EventAddCoin>(loss, _coinEffect, *_frontScreen);
}

void BattleLogic::BindResultChoices() {
  UI::FrontScreenV6& screen = *_frontScreen;
  screen.OnPressContinue = screen.OnPressRetry = [this] { OnContinueGame(); };
  screen.OnPressWinAdRouletteStop = WhileLive([this] {
    // A press that comes when another event has taken the roulette's place finds no match and does
    // nothing.
    if (auto* roulette = dynamic_cast<Evt::EventWinRoulette*>(_currentEvent.get())) roulette->StopRouletteInput();
  });
  screen.OnPressWinAdYes = WhileLive([this] { OnWinAdSelectYes(); });
  screen.OnPressLoseSkipAdYes = WhileLive([this] { OnLoseSkipSelectYes(); });
  // Declining goes on whatever becomes of the interstitial.
  screen.OnPressWinAdNo = WhileLive([this] {
    _requests.OnRequestWinNoThanksAd([this](bool) {
      _frontScreen->WinAdSelect(false, false);
      CountUpWinCoins(false);
    });
  });
  screen.OnPressLoseSkipAdNo = WhileLive([this] {
    _requests.OnRequestLoseNoThanksAd([this](bool) {
      _frontScreen->LoseSkipAdSelect(false);
      OnContinueGame();
    });
  });
}

void BattleLogic::OnWinAdSelectYes() {
  // The panel closes before the request because the answer may come at once: the default request
  // answers false inside the call and opens the panel again. Closing it afterwards would leave the
  // player without a choice.
  _frontScreen->WinAdSelect(false, false);
  _requests.OnRequestWinAd(_frontScreen->WinAdMag(), [this](bool rewarded) {
    rewarded ? CountUpWinCoins(true) : _frontScreen->WinAdSelect(true, true);
  });
}

void BattleLogic::OnLoseSkipSelectYes() {
  // Closed before the request for the same reason as in OnWinAdSelectYes.
  _frontScreen->LoseSkipAdSelect(false);
  _requests.OnRequestLoseAd(
      [this](bool rewarded) { rewarded ? OnContinueGame() : _frontScreen->LoseSkipAdSelect(true); });
}

// The factor is read from the screen only after a rewarded ad. If the screen shows 3, the outcome
// is built with 3; after declining it is built with 1.
void BattleLogic::CountUpWinCoins(bool raisedByAd) {
  const LevelOutcome win{true, _tally, raisedByAd, raisedByAd ? _frontScreen->WinAdMag() : 1};
  auto countUp = std::make_shared<Evt::EventAddCoin>(win, _coinEffect, *_frontScreen);
  countUp->Callback = [this] {
    // Cleared before going on, because the layer may already build the next world inside
    // OnContinueGame, and a later reset could drop an event set there. StepEvent's copy keeps the
    // running callback alive.
    _currentEvent.reset();
    OnContinueGame();
  };
  _currentEvent = std::move(countUp);
}

// The common way out for continue, retry, the ad choices and the finished count-up. It does
// nothing while updates are disabled.
void BattleLogic::OnContinueGame() {
  // A copy: the layer clears this battle before it has finished with the tally.
  if (CurrentUpdateEnabled()) _requests.OnFinishOnceGame(_lastIsWin, LevelTally(_tally));
}

// Closes the panels of every outcome, so the caller need not know which one is open. The zeros
// only fill the amounts of panels that are being hidden.
void BattleLogic::CloseResultPanels() {
  UI::FrontScreenV6& screen = *_frontScreen;
  screen.GameEndLose(false);
  screen.GameEndWin(false);
  screen.GameLevelEndWin(false);
  screen.GameEndDraw(false);
  screen.CommmonNext(false);
  screen.CommmonRetry(false);
  screen.GameEndCoin(false, 0, 0, false, eCoinAddType::None);
  screen.GameEndCoinAdd(false, 0);
  screen.GameEndKey(false, 0, 0);
  screen.GameEndKeyLevel(false, 0, 0);
  screen.WinAdSelect(false, false);
  screen.LoseSkipAdSelect(false);
}

}  // namespace App::Layer::Game
