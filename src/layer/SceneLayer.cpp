/*
 * Runs one scene layer from start-up through level after level. Init builds the world and the
 * logics and ties them together with callbacks; afterwards, changing screens means taking one
 * logic out of _updater and adding another. A level goes from StartUpGame through the battle's
 * requests to OnFinishOnceGame, which saves, builds the next world and hands over to the reward
 * stages or to home. Meanwhile _outcome gathers the ad choices of the result screen, and
 * _openedFriendCount the allies bought for this level.
 */
#include "layer/SceneLayer.h"

#include <algorithm>

#include "actor/factory/ActorFactory.h"
#include "data/GlobalModel.h"
#include "effect/ICoinEffectShot.h"
#include "engine/scene/Scenes.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/sound/SoundIF.h"
#include "layer/StageSetup.h"
#include "layer/world/BattleWorld.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"
#include "ui/common/OptionPopup.h"
#include "ui/home/shop/AvatarShowRoom.h"
#include "ui/home/shop/SkinSelectUI.h"

namespace App::Layer::Game {
namespace {

using GameAnalyticsHelper::ProgressionStatus;
using Answer = BattleRequests::Answer;
using Lock = LayerAds::Lock;
using Placement = LayerAds::Placement;

// A start goes on at once; a result when the publisher has answered.
void LevelProgressionEvent(ProgressionStatus status, Action onFinish) {
  GameAnalyticsHelper::ProgressionLevel(GlobalModel::GetUserTotalStageNum(), status, std::move(onFinish));
}

void SaveSoundSwitch(bool on) {
  // The save holds the opposite of the switch: turning sound on stores DisableSound as false.
  GlobalModel::User().DisableSound = !on;
  GlobalModel::UserDataModel().Save();
}

void DisableSound() {
  SoundIF::StopSEAll();
  SoundIF::StopBGM(0);
  SaveSoundSwitch(false);
}

void EnableSound() {
  SaveSoundSwitch(true);
  SoundIF::PlaySE("15_tap");
  SoundIF::PlayBGM();
}

}  // namespace

SceneLayer::SceneLayer(bool platformMode) : _platformMode(platformMode) { ManagedOrder = 10; }

void SceneLayer::Init() {
  // The two worlds go by the same name, so only the mode that runs brings its own.
  Templates::Instantiate(_platformMode ? "Platform/GameWorld" : "Arena/GameWorld", GetNode());
  World().Init();
  _updater.Add(World());
  Views().frontUi->Init();
  Views().frontScreen->Init(/*enableAdditionalAnimation=*/_platformMode);
  ClearGameUI();
  // Must be set before the first ad with Lock::Yes, because LayerAds calls it both when the ad is
  // requested and when the answer comes.
  _ads.LockAllLogicByAd = [this](bool locked) { LockAllLogicByAd(locked); };

  CreateGameWorld();
  InitLogics(Views(), MakeBattleRequests());
  InitHome();
  _reveal.Init(GetNode(), _platformMode, _updater);
  InitAvatarSelect();
  _rewardFlow.Init(GetNode(), World(), _platformMode);
  // By the time the reward stages end, the progress has been saved and the next world built, so
  // only the home screen is left to open.
  _rewardFlow.OnFinished = [this] { GoHome(true); };
  _rewardFlow.OnLeftPercentBonus = [this] { PlayScreenFadeIn(); };
  GoHome(true);
}

BattleViews SceneLayer::Views() const {
  return {_objGameUI_FrontScreen.Require(this), _objGameUI_FrontUi.Require(this), _coinEffect.Require(this)};
}

// No mode is stored. The logics are asked in turn and the first live one decides; when none
// answers, the layer is Switching.
SceneLayer::Mode SceneLayer::CurrentMode() const {
  if (_homeLogic.CurrentUpdateEnabled()) return Mode::Home;
  if (Battle().CurrentUpdateEnabled()) return Mode::Battle;
  if (_rewardFlow.InPercentBonus()) return Mode::PercentBonus;
  return _rewardFlow.InKeyChests() ? Mode::KeyChests : Mode::Switching;
}

// The lock goes to every logic, live or not, so releasing it does not depend on which of them was
// live when the ad began.
void SceneLayer::LockAllLogicByAd(bool locked) {
  Battle().SetLockedByAd(locked);
  _homeLogic.SetLockedByAd(locked);
  _rewardFlow.SetLockedByAd(locked);
}

// --- Home and shop ---

void SceneLayer::InitHome() {
  UI::Home::HomeUI& screen = _objHomeUI.Require(this);
  screen.Init();
  _homeLogic.Init(World(), World(), screen, _ads);
  _homeLogic.OnRequestedStart = [this] {
    _updater.Remove(_homeLogic);
    _homeLogic.Clear();
    OnClickStart();
  };
  _homeLogic.OnRequestOpenSkinSelect = [this] {
    OpenAvatarSelect(UI::AvatarSelect::eSkinSelectMode::Actor, _homeLogic);
  };
  _homeLogic.OnRequestOption = [this](Action onClosed) { OpenOptionPopup(std::move(onClosed)); };
  _homeLogic.OnRequestDisableSound = DisableSound;
  _homeLogic.OnRequestEnableSound = EnableSound;
}

void SceneLayer::InitAvatarSelect() {
  AvatarShowRoom& showRoom = _objAvatarShowRoom.Require(this);
  _avatarSelectManager.Init(showRoom, _objSkinSelectUI.Require(this), Views().coinEffect,
                            GlobalModel::Settings().extraCoin,
                            /*useLockIcon=*/_platformMode);
  _avatarSelectManager.IsEnabledAdditionAnimation = _platformMode;
  showRoom.GetNode().SetActive(false);
  // Added once at start-up, and not swapped in and out as home and battle are.
  _updater.Add(_avatarSelectManager);

  _skinSelectWrap.OnClosed = [this] { PlayScreenFadeIn(); };
  _skinSelectWrap.OnCoinsChanged = [this] { _homeLogic.Refresh(); };
  _skinSelectWrap.OnEquipWeapon = [this](const Data::WeaponAvatarSetDef& weapon) { OnEquipWeapon(weapon); };
  _skinSelectWrap.OnEquipSkin = [this](const Data::ActorAvatarSetDef& skin) { DressPlayer(skin.avatar); };
}

// Changes the stored parameters together with the visible model, so that _pcParam keeps describing
// the player on screen.
void SceneLayer::DressPlayer(const std::string& model) {
  _pcParam.avatar_name = model;
  World().ChangePcAvatar(model);
}

void SceneLayer::OpenAvatarSelect(UI::AvatarSelect::eSkinSelectMode mode, ISkinWindowCallback& listener) {
  PlayScreenFadeIn();
  _skinSelectWrap.Open(mode, listener);
}

void SceneLayer::OnEquipWeapon(const Data::WeaponAvatarSetDef& weapon) {
  StageSetup::SetWeaponSkin(_pcParam, weapon);
  World().ChangePcWeaponAvatar(weapon.start, weapon.src, weapon.end);
}

void SceneLayer::OpenOptionPopup(Action onClosed) {
  UI::OptionPopup* popup = _optionPopup.Get(this);
  // The popup is optional. Without one in the scene, onClosed runs at once, so the caller is not
  // left waiting for a window that never opened.
  popup ? popup->Open(GlobalSystemService::Option, 0, std::move(onClosed)) : onClosed();
}

// --- A level ---

void SceneLayer::StartUpGame() {
  LevelProgressionEvent(ProgressionStatus::Start, [this] {
    // The saved parameters must be pasted first, since the marker count and the world are both set
    // from them.
    PastePcParamFromSave();
    Views().frontUi->ChangeDrawMarkerNum(_pcParam.inkCount);
    World().ChangePcParamWithoutAvatar(_pcParam);
    _homeLogic.Clear();
    _updater.Add(Battle());
    Battle().StartGame();
  });
}

BattleRequests SceneLayer::MakeBattleRequests() {
  BattleRequests requests;
  requests.OnResultOnceGame = [](bool isWin, Action goOn) {
    LevelProgressionEvent(isWin ? ProgressionStatus::Complete : ProgressionStatus::Fail, std::move(goOn));
  };
  requests.OnFinishOnceGame = [this](bool isWin, const LevelTally& tally) { OnFinishOnceGame(isWin, tally); };
  requests.OnRequestBuyFriend = [this] { OnRequestBuyFriend(); };
  // What is still for sale in this level: with room for 3 and 1 already opened, the answer is 2.
  requests.GetCanBuyFriendCount = [this] { return std::max(CanOpenFriendCount() - _openedFriendCount, 0); };
  requests.OnRequestOption = [this] { OpenOptionPopup({}); };
  requests.OnRequestSoundEnable = EnableSound;
  requests.OnRequestSoundDisable = DisableSound;
  BindResultOffers(requests);
  return requests;
}

void SceneLayer::BindResultOffers(BattleRequests& requests) {
  // Both reward offers store the result in _outcome before they answer, so the choice is already
  // there when the battle goes on to OnFinishOnceGame.
  requests.OnRequestWinAd = [this](int mag, Answer answer) {
    _outcome.winCoinUpMag = mag;
    _ads.ShowRewardAd(Placement::EndLevel_Winnings, Lock::No,
                      [=, this](bool watched) { answer(_outcome.winCoinUpByAd = watched); });
  };
  requests.OnRequestLoseAd = [this](Answer answer) {
    _ads.ShowRewardAd(Placement::Skip_Level, Lock::No,
                      [=, this](bool watched) { answer(_outcome.loseSkipByAd = watched); });
  };
  requests.OnRequestLoseNoThanksAd = [this](Answer answer) { _ads.ShowInterstitialAd(Lock::Yes, std::move(answer)); };
  // A reward stage that follows has an interstitial of its own.
  requests.OnRequestWinNoThanksAd = [this](Answer answer) {
    // A trial calculation for a bare win, without tally or ad choices. It is not saved; only the
    // flags for the stages that follow are read.
    const StageProgressCalcData ahead = CalcProgressInfo({.isWin = true}, WinEarnsKey());
    // With a reward stage ahead, the battle gets true at once, just as if an ad had been watched.
    ahead.isBonus || ahead.isPercentBonus ? answer(true) : _ads.ShowInterstitialAd(Lock::Yes, std::move(answer));
  };
}

int SceneLayer::CanOpenFriendCount() const {
  // The places the mode's own allies leave free. If FriendlyNpcLength were 5, a default of 2 would
  // leave 3, and a default of 6 would leave 0 instead of -1.
  return std::clamp(Actor::ActorFactory::FriendlyNpcLength - DefaultFriendCount(), 0,
                    Actor::ActorFactory::FriendlyNpcLength);
}

void SceneLayer::OnRequestBuyFriend() {
  if (CanOpenFriendCount() <= 0) return;
  _ads.ShowRewardAd(Placement::Extra_Ally, Lock::Yes, [this](bool watched) {
    if (!watched) return;
    // The cap keeps default and bought allies together within FriendlyNpcLength.
    _openedFriendCount = std::min(_openedFriendCount + 1, CanOpenFriendCount());
    ShowAllies(/*withEffect=*/true);
  });
}

void SceneLayer::ShowAllies(bool withEffect) {
  const int count = _openedFriendCount + DefaultFriendCount();
  // The battle is offered the new total first; the world is changed directly only when the battle
  // answers false.
  if (!Battle().SetFriendlyCount(count, withEffect)) World().ChangeFriendCount(count, withEffect);
}

void SceneLayer::OnFinishOnceGame(bool isWin, const LevelTally& tally) {
  // Takes the choices and empties the field in one step, so that a watched ad cannot count again
  // for the next level.
  LevelOutcome outcome = std::exchange(_outcome, {});
  outcome.isWin = isWin;
  outcome.tally = tally;
  const StageProgressCalcData progress = CalcProgressInfo(outcome, WinEarnsKey());
  // Has to come before LeaveBattleForNextWorld, because CreateGameWorld builds the level that the
  // save points to.
  SaveProgress(progress);

  LeaveBattleForNextWorld();
  // When Start answers false, home opens right here. A loss skipped by an ad counts as a new
  // level, just like a win; a plain loss does not.
  if (!_rewardFlow.Start(progress)) GoHome(outcome.Advances());
  PlayScreenFadeIn();
}

void SceneLayer::LeaveBattleForNextWorld() {
  _updater.Remove(Battle());
  // Bought allies last for one level only.
  _openedFriendCount = 0;
  Battle().Clear();
  ClearGameUI();
  CreateGameWorld();
}

// --- Developer hooks ---

bool SceneLayer::Debug_AvatarChange_PermitOpenCheck() {
  SetPlayRuns(false);
  return true;
}

// Covers the world, home and battle only; the avatar selection and the reward stages are not
// touched.
void SceneLayer::SetPlayRuns(bool runs) {
  World().SetManagedIsActive(runs);
  _homeLogic.SetManagedIsActive(runs);
  Battle().SetManagedIsActive(runs);
}

void SceneLayer::OnSelectWeaponDebug(const std::string& start, const std::string& src, const std::string& end) {
  // The qualified name bypasses any override in a mode, so only the parameters and the visible
  // weapon change.
  SceneLayer::OnEquipWeapon({.start = start, .src = src, .end = end});
}

void SceneLayer::RestartFromSave() {
  // Home and battle are both taken out, since the call may come during either. Unlike
  // OnFinishOnceGame, this path calculates and saves no progress: the world is rebuilt from the
  // record as it stands.
  _updater.Remove(_homeLogic);
  LeaveBattleForNextWorld();
  GoHome(true);
  PlayScreenFadeIn();
}

}  // namespace App::Layer::Game
