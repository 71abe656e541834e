// What the front screen shows after a fight: coins, keys, ribbons and the two video offers.
#include <algorithm>

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"
#include "foundation/motion/TweenTemplate.h"
#include "foundation/sound/SoundIF.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/result/GameEndLevelComplete.h"
#include "ui/battle/result/GameEndLevelWinUI.h"
#include "ui/battle/result/GameEndNewArea.h"
#include "ui/battle/result/GameEndRibbon.h"
#include "ui/battle/result/GameEndWinUI.h"
#include "ui/battle/result/LotteryPlate.h"
#include "ui/battle/result/ResultKeys.h"
#include "ui/common/AdAvailability.h"
#include "ui/common/Clicks.h"
#include "ui/common/CoinUI.h"

namespace App::Layer::Game::UI {
namespace {

// Text inside the yes button that UpdateSelectYesAcText fills through _winAdSelectYesAc, which
// InitParams has to bind first.
constexpr char kWinAdCoinCount[] = "List/Text";
// Handed to CoinUI as AnimationFrameLength, so it counts frames, not seconds.
constexpr int kCoinCountUpPasses = 30;

// Shared by both key displays. Equal counts, say 2 and 2, take the path without animation, while 1
// and 2 call SetUp with the new count alone. When hiding, both counts are ignored.
void ShowKeys(ResultKeyWidget& widget, bool visible, int beforeKeyCount, int currentKeyCount) {
  if (visible && beforeKeyCount == currentKeyCount) {
    widget.SetUpNoAnimation(beforeKeyCount);
  } else if (visible) {
    widget.SetUp(currentKeyCount);
  }
  widget.GetNode().SetActive(visible);
}

}  // namespace

void FrontScreenV6::InitParams() {
  // A second call ends here. Running BuildRoulette again would append every multiplier to
  // _winAdMags a second time.
  if (std::exchange(_isSetUp, true)) return;
  BindResultButtons();
  // Has to come before UpdateSelectYesAcText, which reads _winAdMags through WinAdMag and would
  // throw on an empty list.
  BuildRoulette();
  _winAdSelectYesAc.Init(_winAdSelectYesBtn.Require(this));
  UpdateSelectYesAcText();
}

void FrontScreenV6::BindResultButtons() {
  SetOnlyListener(buttonContiue.Require(this), [this] { OnPressContinue(); });
  SetOnlyListener(buttonRetry.Require(this), [this] { OnPressRetry(); });
  SetOnlyListener(_winAdSelectYesBtn.Require(this), [this] {
    // Accepting the offer first runs the same handler as the stop button, so the player need not
    // press stop separately.
    OnPressWinAdRouletteStop();
    OnPressWinAdYes();
  });
  SetOnlyListener(_winAdSelectNoBtn.Require(this), [this] {
    SoundIF::PlaySE("20_cancel");
    OnPressWinAdNo();
  });
  SetOnlyListener(_loseSkipAdSelectYesBtn.Require(this), [this] { OnPressLoseSkipAdYes(); });
  SetOnlyListener(_loseSkipAdSelectNoBtn.Require(this), [this] { OnPressLoseSkipAdNo(); });
  SetOnlyListener(_winAdSelectRouletteStopBtn.Require(this), [this] { OnPressWinAdRouletteStop(); });
}

void FrontScreenV6::BuildRoulette() {
  // A copy, so putting in the replacement row leaves the model's settings untouched. The none_of
  // test is also true for an empty table.
  auto rows = GlobalModel::Settings().winAdLotteryDataList;
  // A table that nothing can be drawn from pays the plain amount.
  if (std::ranges::none_of(rows, [](const auto& row) { return row.weight > 0; })) rows = {{.mag = 1, .weight = 1}};

  std::vector<LotteryPlate::CellInputData> sectors;
  // Rows of weight 0 are kept too: sector i and _winAdMags[i] must come from the same row, because
  // WinAdMag looks the multiplier up by sector index. A colour code that cannot be parsed gives a
  // white sector.
  for (const auto& row : rows) {
    sectors.push_back({fmt::format("x{}", row.mag), row.weight, Color::Parse(row.colorCode).value_or(kWhite)});
    _winAdMags.push_back(row.mag);
  }
  LotteryPlate& roulette = _winAdSelectRoulettePlate.Require(this);
  roulette.Init();
  roulette.Setup(sectors);
}

void FrontScreenV6::ManagedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedUpdate();
  // Polled in each update, since a video can become ready or run out while an offer is on the
  // screen.
  FollowAdAvailability(_winAdSelectYesBtn.Require(this), _battleWinAdBtnAnimation);
  _loseSkipAdSelectYesBtn.Require(this).interactable = IsRewardAdReady();
}

void FrontScreenV6::GameEndCoin(bool b, int beforeCoin, int newCoin, bool enableAnimation, eCoinAddType) {
  _gameEndCoin.Require(this).SetActive(b);
  CoinUI& counter = _gameEndCoinUI.Require(this);
  counter.AnimationFrameLength = kCoinCountUpPasses;
  // The counter is written even when `b` is false. `beforeCoin` matters only for the animation;
  // otherwise the new total appears at once.
  enableAnimation ? counter.SetCoinAnimation(beforeCoin, newCoin) : counter.SetCoin(newCoin, false);
}

void FrontScreenV6::GameEndCoinAdd(bool b, int newCoin) {
  _gameEndCoinAdd.Require(this).SetActive(b);
  _gameEndCoinAddCoinUI.Require(this).SetCoin(newCoin, false);
}

void FrontScreenV6::GameEndKey(bool b, int beforeKeyCount, int currentKeyCount) {
  ShowKeys(_resultKeyUI.Require(this), b, beforeKeyCount, currentKeyCount);
}

void FrontScreenV6::GameEndKeyLevel(bool b, int beforeKeyCount, int currentKeyCount) {
  ShowKeys(_resultKeyUILevel.Require(this), b, beforeKeyCount, currentKeyCount);
}

void FrontScreenV6::GameEndWin(bool b, int cupIndex, int stageIndex, const std::string& currentBossAvatarKey,
                               const std::string& nextBossAvatarKey, const std::string& currentCupIconKey,
                               const std::string& nextCupIconKey) {
  GameEndWinUI* ribbon = _winUI.Get(this);
  if (!ribbon) return;
  // Set up before the node is activated, and only when showing; hiding ignores the other
  // arguments.
  if (b)
    ribbon->SetUp(cupIndex, stageIndex, currentBossAvatarKey, nextBossAvatarKey, currentCupIconKey, nextCupIconKey);
  ribbon->GetNode().SetActive(b);
}

void FrontScreenV6::GameLevelEndWin(bool isActive, int currentLevel,
                                    std::span<const LevelData> styleBetweenLevelDataList, const std::string& avatarName,
                                    bool isCurrentBonusLevel) {
  GameEndLevelWinUI* ribbon = _ptpWinUI.Get(this);
  if (!ribbon) return;
  // The reverse of the order in GameEndWin: the node is activated first, so Play starts on an
  // active ribbon.
  ribbon->GetNode().SetActive(isActive);
  if (isActive) ribbon->Play(currentLevel, styleBetweenLevelDataList, avatarName, isCurrentBonusLevel);
}

void FrontScreenV6::GameEndLose(bool b) {
  GameEndLoseUI& ribbon = _loseUI.Require(this);
  if (b) ribbon.SetUp();
  ribbon.GetNode().SetActive(b);
}

void FrontScreenV6::OpenGameEndNewAreaPopup(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish) {
  _newAreaPop.Require(this).Open(delay, nextAreaFirstLevelData, std::move(onFinish));
}

void FrontScreenV6::GameEndLevelComplete(bool b, bool isIn, Action onFinish) {
  _levelComplete.Require(this).GetNode().SetActive(b);
  // Visibility was settled above, hence `autoChangeActive` is false and a closing banner stays
  // active after its animation. With `b` false nothing plays and `onFinish` is not called.
  if (b) PlayGameEndLevelComplete(isIn, false, std::move(onFinish));
}

void FrontScreenV6::PlayGameEndLevelComplete(bool isIn, bool autoChangeActive, Action onFinish) {
  UI::GameEndLevelComplete& banner = _levelComplete.Require(this);
  if (autoChangeActive) banner.GetNode().SetActive(true);
  const Sequence sequence = isIn ? banner.PlayIn() : banner.PlayClose();
  // Appended ahead of `onFinish`, so that after an automatic close the caller's code finds the
  // banner already inactive.
  if (autoChangeActive && !isIn) sequence.AppendCallback([&banner] { banner.GetNode().SetActive(false); });
  sequence.AppendCallback(std::move(onFinish));
}

void FrontScreenV6::WinAdSelect(bool b, bool enableAdSelect) {
  Node& panel = _winAdSelect.Require(this);
  // Must be read before SetActive changes the flag. Only a call that really opens the panel starts
  // the pop-in; a repeated call, for instance to add the video offer, leaves a running one alone.
  const bool opens = b && !panel.IsActiveSelf();
  panel.SetActive(b);
  if (_battleWinAdBtnAnimation) _battleWinAdBtnAnimation->KillAnimations();
  if (opens || !b) _rouletteSequence.Kill();
  if (opens && _enableAdditionalAnimation) {
    Node& roulette = _winAdSelectRoulettePlate.Require(this).GetNode();
    _rouletteSequence = TweenTemplate::PopIn(roulette, _cacheLotteryPlateLocalScale, true);
  }

  // Refreshed before the offer appears, so the button does not show a stale state until the next
  // ManagedUpdate.
  if (enableAdSelect) _winAdSelectYesBtn.Require(this).interactable = IsRewardAdReady();
  _winAdSelectAd.Require(this).SetActive(enableAdSelect);
  if (enableAdSelect && _battleWinAdBtnAnimation) _battleWinAdBtnAnimation->Pop();
}

void FrontScreenV6::RouletteStopButton(bool b) { _winAdSelectRouletteStopBtn.Require(this).GetNode().SetActive(b); }

void FrontScreenV6::EnableRouletteStopButton(bool b) { _winAdSelectRouletteStopBtn.Require(this).interactable = b; }

void FrontScreenV6::StartWinRoulette() { _winAdSelectRoulettePlate.Require(this).StartSpin(); }

void FrontScreenV6::SkipWinRouletteSpinUp() { _winAdSelectRoulettePlate.Require(this).SkipSpinUp(); }

void FrontScreenV6::StopWinRoulette() { _winAdSelectRoulettePlate.Require(this).SelectSpin(); }

bool FrontScreenV6::IsRouletteEnoughSpeed() const {
  // Only the Spin state counts; in any other state of the plate the answer is false.
  return _winAdSelectRoulettePlate.Require(this).State() == LotteryPlate::eState::Spin;
}

int FrontScreenV6::WinAdMag() const {
  // A negative index, meaning no sector yet, falls back to the first row. With multipliers 2, 3
  // and 5, index 2 gives 5 and index -1 gives 2. An index past the end throws.
  return _winAdMags.at(std::max(0, _winAdSelectRoulettePlate.Require(this).ResultIndex()));
}

void FrontScreenV6::UpdateSelectYesAcText() {
  // The amount is a snapshot of the current multiplier and battle counts, so this must be called
  // again after any of them changes. An amount of 120 is shown as " +120 ".
  const int coins = GlobalModel::SettingDataModel().WinCoinAd(WinAdMag(), _levelKilledCount, _brokenVaultCount,
                                                              _damageVaultCount, _levelBrokenBonusCount);
  _winAdSelectYesAc.SetText(kWinAdCoinCount, fmt::format(" +{} ", coins));
}

void FrontScreenV6::LoseSkipAdSelect(bool b) {
  Button& skip = _loseSkipAdSelectYesBtn.Require(this);
  skip.interactable = IsRewardAdReady();
  _loseSkipAdSelect.Require(this).SetActive(b);
  // Unlike WinAdSelect, this does not check whether the panel was already open, so each call with
  // `b` true starts the pop-in.
  if (b && _enableAdditionalAnimation) TweenTemplate::PopIn(skip.GetNode(), true);
}

}  // namespace App::Layer::Game::UI
