/*
 * Drives the platform mode from building a level to starting its fight. CreateGameWorld builds the
 * stage, GoHome plays the camera flight or goes straight to the home screen, and OnClickStart
 * begins the fight, with a prize choice in front when one is due. The flight, home and prize
 * logics are put into the shared updater and taken out again as each step ends. The battle reaches
 * back into this layer through the request callbacks set in InitLogics.
 */
#include "layer/platform/PtPLayerGame.h"

#include <algorithm>

#include "actor/factory/ActorFactory.h"
#include "data/GlobalModel.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/sound/SoundIF.h"
#include "kit/review/AppReviewTemplate.h"
#include "layer/platform/PtPLevelBuilder.h"
#include "ui/reward/SelectGet.h"

namespace App::Layer::Game {

using GlobalModel::GetUserTotalStageIndex;
using GlobalModel::User;
using UI::AvatarSelect::eSkinSelectMode;

namespace {

void AskForReviewAfterMilestone(bool isWin) {
  constexpr std::array kLevels{3, 20};
  // Only a win with a total stage number of exactly 3 or 20 gets through; at 4 the count is 0 and
  // nothing is asked.
  if (!isWin || std::ranges::count(kLevels, GlobalModel::GetUserTotalStageNum()) == 0) return;
  VeskCollecting::Review::AppReviewTemplate::Insntace()->Request();
}

}  // namespace

void PtPLayerGame::InitLogics(const BattleViews& views, BattleRequests requests) {
  _gameInLogic.Init(World());
  _gameInLogic.OnFinishLogic = [this] { OnEndGameIn(); };

  // The handlers must be filled in before requests goes to _gameLogic.Init, which hands the same
  // set to both the ordinary and the mowing battle.
  requests.OnMovePlatform = [this](int, Action continueAction) { OnMovePlatform(std::move(continueAction)); };
  requests.OnStartResultEvent = AskForReviewAfterMilestone;
  // The shop opens on the tab that holds what the player wears.
  requests.OnRequestSkinOpen = [this] {
    const bool special = GlobalModel::AvatarListModel().IsSpAvatar(User().AvatarName);
    OpenAvatarSelect(special ? eSkinSelectMode::SpActor : eSkinSelectMode::Actor, *this);
  };
  requests.OnRequestWeaponSkinOpen = [this] {
    const bool special = GlobalModel::AvatarListModel().IsSpWeapon(User().WeaponAvatarName);
    OpenAvatarSelect(special ? eSkinSelectMode::SpWeapon : eSkinSelectMode::Weapon, *this);
  };
  _gameLogic.Init(World(), views, requests);

  _selectGet.Require(this).Init();
  _selectGetLogic.Init(_selectGet.Require(this));
  _selectGetLogic.OnSelect = [this](const Data::PrizeData& prize) { OnSelectedGet(prize); };
}

SceneLayer::Mode PtPLayerGame::CurrentMode() const {
  // The flight is tested first, so it wins over the prize choice; the base class decides when
  // neither is running.
  if (_gameInLogic.CurrentUpdateEnabled()) return Mode::Intro;
  return _selectGetLogic.CurrentUpdateEnabled() ? Mode::ChooseOne : SceneLayer::CurrentMode();
}

void PtPLayerGame::LockAllLogicByAd(bool locked) {
  _gameInLogic.SetLockedByAd(locked);
  SceneLayer::LockAllLogicByAd(locked);
}

void PtPLayerGame::ClearGameUI() {
  Views().frontScreen->CloseAll();
  Views().frontUi->CloseAll();
}

void PtPLayerGame::PlayScreenFadeIn() {
  // Switching the node off first makes the activation count as a new one, even if it was left on
  // by the previous fade.
  if (Node* fade = _screenFadeIn.Get(this)) fade->SetActive(false).SetActive(true);
}

// --- The world ---

void PtPLayerGame::PastePcParamFromSave() { _pcParam = PtPLevelBuilder::PlayerFromSave(); }

int PtPLayerGame::DefaultFriendCount() const {
  // A negative count in the level data becomes 0, and one above FriendlyNpcLength is cut to that
  // length.
  return std::clamp(_levelData.StartAllyCount, 0, Actor::ActorFactory::FriendlyNpcLength);
}

void PtPLayerGame::CreateGameWorld() {
  using LogicMode = PtpGameLogicBridge::LogicMode;
  PastePcParamFromSave();
  _levelData = PtPLevelBuilder::ReadLevel(World(), GetUserTotalStageIndex());
  PtPLevelBuilder::Build(World(), _levelData, _pcParam);
  // The mode has to be chosen before SetStageIndexInfo, because the bridge passes the stage info
  // only to the battle that is current at that moment.
  _gameLogic.SetLogicMode(_levelData.IsBonusLevelBreakable ? LogicMode::Bonus : LogicMode::Normal);
  _gameLogic.SetStageIndexInfo({User().CupIndex, User().StageIndex, _levelData,
                                PtPLevelBuilder::GetLevelListForProgress(World(), _levelData.Level)});
  ShowAllies(/*withEffect=*/false);
}

void PtPLayerGame::OnEquipWeapon(const Data::WeaponAvatarSetDef& weapon) {
  SceneLayer::OnEquipWeapon(weapon);
  // The stored player and the fighter on stage are changed together, so that they agree on the
  // weapon type.
  _pcParam.WeaponType = weapon.pcWeaponType;
  World().ChangePlayerWeaponAi(weapon.pcWeaponType);
}

// --- From one level to the next ---

void PtPLayerGame::GoHome(bool newLevel) {
  _homeLogic.Clear();
  SoundIF::ChangeBGM(SoundIF::kMainTrack);
  SoundIF::PlayBGM();
  SoundIF::SetAdAfterPlayFlag(true);
  // For a new level OnEndGameIn comes later, through the flight's OnFinishLogic; otherwise it is
  // called at once.
  newLevel ? _updater.Add(_gameInLogic) : OnEndGameIn();
}

void PtPLayerGame::OnEndGameIn() {
  // The flight reports its end again in each step while it stays in the updater, so it is removed
  // before anything else is started.
  _updater.Remove(_gameInLogic);
  for (Actor::NPCController* npc : World().Actors().npcs) {
    if (npc->isBoss && npc->platformIndex <= 0) npc->AnimTaunt();
  }
  // A new player goes straight into the first level.
  GetUserTotalStageIndex() == 0 ? StartUpGame() : _updater.Add(_homeLogic);
}

void PtPLayerGame::OnClickStart() {
  const std::vector<Data::PrizeData> prizes = GlobalModel::GetSelectGetNotHavingPrizeList();
  // One prize choice per level at most: after a choice at total index 5, a retry of 5 is not due,
  // while index 6 is, provided an event and an unowned prize exist.
  const bool due = GARemoteParamModel::IsEnableSelectGet() &&
                   User().LastSelectGetTotalIndex < GetUserTotalStageIndex() &&
                   GlobalModel::FindCurrentSelectGetEventName() && !prizes.empty();
  if (!due) return StartUpGame();
  _updater.Add(_selectGetLogic);
  _selectGetLogic.Show(prizes);
}

void PtPLayerGame::OnSelectedGet(const Data::PrizeData& prize) {
  if (auto event = GlobalModel::FindCurrentSelectGetEventName())
    User().SelectGetEventProgress.push_back(std::move(*event));
  User().LastSelectGetTotalIndex = GetUserTotalStageIndex();
  _selectGetLogic.Hide();
  // The fight waits for the callback of Grant; until then the choice logic is hidden but stays in
  // the updater, and OnEndSelectGet removes it.
  _skinSelectWrap.Grant(prize, ItemReveal::Backdrop::OnStage, [this] { OnEndSelectGet(); });
}

void PtPLayerGame::OnEndSelectGet() {
  _updater.Remove(_selectGetLogic);
  StartUpGame();
}

void PtPLayerGame::OnMovePlatform(Action continueAction) {
  if (!GARemoteParamModel::IsEnableInterstitialBetweenPlatform()) return continueAction();
  // The jump continues whatever result the ad reports, so an ad that was not shown does not hold
  // the player on the old platform.
  _ads.ShowInterstitialAd(LayerAds::Lock::Yes, [continueAction](bool) { continueAction(); });
}

}  // namespace App::Layer::Game
