/*
 * Carries a platform-mode battle through the stages its subclasses share. BeginCountIn closes the
 * menu, and the subclass has StartPlay called when its count is over. The subclasses judge the
 * fight and call EndPlatform when it is decided. After a win StartWinTimeline runs the dance by
 * step numbers, and MoveOutAfterNewArea, MoveOut and the roulette follow in turn.
 */
#include "layer/platform/PtPBattleLogic.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/util/Saturating.h"
#include "layer/platform/events/EvtWinMoveOut.h"
#include "layer/world/Fighters.h"
#include "map/PtPMap.h"

namespace App::Layer::Game {

void PtPBattleLogic::Init(PtPGameWorld& world, const BattleViews& views, BattleRequests requests) {
  _ptpWorld = world;
  BattleLogic::Init(world, views, std::move(requests));
  _inputLogic.IsEnableInputUpdate = [this] { return CurrentUpdateEnabled() && State() != STATE::PLAY_COUNTDOWN; };
  _inputLogic.IsEnableDrawLineHistory = true;
}

void PtPBattleLogic::SetStageIndexInfo(PtPStageInfo stage) {
  _cupIndex = stage.cupIndex;
  _stageIndex = stage.stageIndex;
  _stage = std::move(stage);
}

void PtPBattleLogic::Clear() {
  BattleLogic::Clear();
  SetActiveWeaponIcon(false);
}

void PtPBattleLogic::ReadyExternals() {
  BattleLogic::ReadyExternals();
  BindMenuButton(_frontUI->OnRequestOption, _requests.OnRequestOption, false);
  BindMenuButton(_frontUI->OnRequestSoundEnable, _requests.OnRequestSoundEnable, false);
  BindMenuButton(_frontUI->OnRequestSoundDisable, _requests.OnRequestSoundDisable, false);
  BindMenuButton(_frontUI->OnRequestSkin, _requests.OnRequestSkinOpen, true);
  BindMenuButton(_frontUI->OnRequestWeaponSkin, _requests.OnRequestWeaponSkinOpen, true);
  _frontUI->UpdateSkinBtn(GlobalModel::IsEnoughForBuyAnyRandom() && !GlobalModel::IsHavingAllRandomAnyAvatar());
}

void PtPBattleLogic::BindMenuButton(Event<>& button, Action request, bool coversBattle) {
  // Emptied first, or a second ReadyExternals would leave two handlers and one press would send
  // the request twice.
  button.Clear();
  button.Add(WhileLive([=, this] {
    // Tested at the press and not at binding, so the button goes dead as soon as a line is being
    // drawn, the joystick is used or the count-in starts.
    if (State() != STATE::PLAY_WAIT || PlayerIsBusy()) return;
    if (coversBattle) ShowBattle(false);
    request();
  }));
}

void PtPBattleLogic::ShowBattle(bool show) {
  _frontUI->GetNode().SetActive(show);
  _frontScreen->GetNode().SetActive(show);
  _world->SetActive(show);
}

void PtPBattleLogic::OnClosedSkinSelect() {
  // Not CurrentUpdateEnabled: the shop can be closed while one of its ads still holds the lock.
  if (!currentUpdateEnabled) return;
  ShowBattle(true);
  // The weapon may have been changed in the shop, so the icon is set again with the current key,
  // shown or hidden as before.
  SetActiveWeaponIcon(_frontUI->GetWeaponIconButtonActiveSelf());
}

void PtPBattleLogic::ShowMenuButtons(bool show) {
  _frontUI->SetVisibleSkinButton(show);
  _frontUI->SetVisibleOptionButton(show);
  _frontUI->SetVisibleSoundChangeButtons(show);
}

void PtPBattleLogic::ShowHpSliders(bool show) {
  for (Actor::BaseCharController* fighter : _world->AllFighters()) Fighters::ShowHpSlider(*fighter, show);
}

void PtPBattleLogic::SetActiveWeaponIcon(bool active) {
  _frontUI->WeaponIcon(active, GlobalModel::User().WeaponAvatarName);
}

void PtPBattleLogic::BeginCountIn() {
  _stateAction.SetState(STATE::PLAY_COUNTDOWN);
  ShowMenuButtons(false);
  _frontScreen->HidePlatformWave();
  SoundIF::PlaySE("19_fight");
}

void PtPBattleLogic::StartPlay() {
  BattleLogic::StartPlay();
  SetActiveWeaponIcon(false);
}

void PtPBattleLogic::EndPlatform() {
  EndPlay();
  SetActiveWeaponIcon(false);
  // `_groundIndex` must still name the platform just fought, so this has to come before the index
  // moves on.
  _ptpWorld->Map().ClearItem(_groundIndex);
  _world->SetActiveActorNamePlate(false, false, false);
  ShowHpSliders(false);
}

void PtPBattleLogic::FreezeOnVictory() {
  SoundIF::StopBGM(4);
  // An ad on the result screen must not bring the music back.
  SoundIF::SetAdAfterPlayFlag(false);
  Player().SetAnimSpeed(0);
}

// With an `escapeDelay` of 66 the ribbon comes at step 67, the key display at 86 and the move out
// at 258, or at 378 when a key is earned.
void PtPBattleLogic::StartWinTimeline(int escapeDelay, Action onFirstStep) {
  const LevelData& level = _stage.levelData;
  // An earned key takes longer to show.
  const int moveOutStep = escapeDelay + (level.IsKey ? 312 : 192);
  // `level` refers to the member `_stage` and not to a local, so it outlives this method.
  // Replacing the stage during the dance would change what the later steps show.
  const auto timeline = [=, this, &level](int step) {
    const Data::UserData& user = GlobalModel::User();
    if (step == 1) onFirstStep();
    if (step == 5) _requests.OnStartResultEvent(true);
    if (step == escapeDelay + 1) {
      _frontScreen->GameLevelEndWin(true, GlobalModel::GetTotalStageIndex(_cupIndex, _stageIndex),
                                    _stage.levelListForProgress, user.AvatarName, level.IsBonusLevelBreakable);
    }
    if (step == escapeDelay + 20) {
      // The new count is worked out for the display, and the user data is not changed here. With 3
      // keys, a key level shows 3 to 4 and another level 3 to 3.
      _frontScreen->GameEndKeyLevel(true, user.KeyCount, SaturatingAdd(user.KeyCount, level.IsKey ? 1 : 0));
    }
    if (step == moveOutStep) MoveOutAfterNewArea();
  };
  StartWinDance(std::make_shared<EventWinDanceChar>(), _ptpWorld->WinnerCameraTransform(), moveOutStep, timeline);
}

void PtPBattleLogic::MoveOutAfterNewArea() {
  const std::vector<LevelData>& levels = _stage.levelListForProgress;
  const auto current = std::ranges::find(levels, _stage.levelData.Level, &LevelData::Level);
  const size_t index = current == levels.end() ? 0 : current - levels.begin();
  // The list ends with the first level of the next area, so the area's last level is second from
  // the end: with six entries, index 4. Adding on the left keeps the unsigned size from wrapping
  // below zero, and an empty list goes straight to MoveOut.
  if (index + 2 != levels.size()) return MoveOut();
  _frontScreen->OpenGameEndNewAreaPopup(0, levels.back(), [this] { MoveOut(); });
}

void PtPBattleLogic::MoveOut() {
  auto leap = std::make_shared<Evt::EvtWinMoveOut>(&Player(), _ptpWorld->WinnerCameraTransform());
  leap->OnComplete = [this] { StartRoulette(/*withStopButton=*/false); };
  _currentEvent = std::move(leap);
}

}  // namespace App::Layer::Game
