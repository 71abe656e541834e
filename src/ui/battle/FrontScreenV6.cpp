// The front screen's set-up and what it shows during a fight. Its results are in FrontScreenV6Results.cpp.
#include "ui/battle/FrontScreenV6.h"

#include <array>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/timing/AnimCallbackEvent.h"
#include "foundation/util/MathMapUtil.h"
#include "ui/battle/result/GameEndLevelWinUI.h"
#include "ui/battle/result/GameEndWinUI.h"
#include "ui/battle/result/LotteryPlate.h"
#include "ui/battle/result/ResultKeys.h"
#include "ui/battle/screen/Counters.h"
#include "ui/common/CoinUI.h"

namespace App::Layer::Game::UI {
namespace {

constexpr int kWaveBanners = 4;
constexpr std::array kJudgeNames{"Judge_Good", "Judge_Nice", "Judge_Great", "Judge_Beautiful", "Judge_Awesome"};
// In fixed updates: the length of one full pulse of the warning.
constexpr int kWarningPulseSteps = 120;
constexpr float kWarningMinAlpha = 0.5f;
constexpr float kWarningMaxAlpha = 0.9f;

}  // namespace

void FrontScreenV6::Init(bool enableAdditionalAnimation) {
  InitParams();
  _resultKeyUI.Require(this).Init();
  _resultKeyUILevel.Require(this).Init();
  // Get allows for a screen without this ribbon, where Require is for objects that must be there.
  // The same goes for the next one.
  if (GameEndWinUI* ribbon = _winUI.Get(this)) ribbon->Init();
  if (GameEndLevelWinUI* ribbon = _ptpWinUI.Get(this)) ribbon->Init();

  LotteryPlate& roulette = _winAdSelectRoulettePlate.Require(this);
  _enableAdditionalAnimation = enableAdditionalAnimation;
  // Without the flag the button animation stays empty and the cached scale stays at its default of
  // 1, so code that uses either has to look at the flag first.
  if (enableAdditionalAnimation) {
    _battleWinAdBtnAnimation.emplace(_winAdSelectYesBtn.Require(this));
    _cacheLotteryPlateLocalScale = roulette.GetNode().LocalScale();
  }

  // Added once the widgets have been initialized. These four move only through this updater, and a
  // second Init would add them again.
  _updater.Add(_gameEndCoinUI.Require(this));
  _updater.Add(_resultKeyUI.Require(this));
  _updater.Add(_resultKeyUILevel.Require(this));
  _updater.Add(roulette);
}

// Hides through the same methods that show, so their side effects apply too: the wave texts are
// emptied, and banners such as CountDown and Go lose the callback of the fight that was left. A
// new overlay that should vanish between fights needs a line here.
void FrontScreenV6::CloseAll() {
  CountDown(false);
  StageClear(false);
  NextWave(false, "", "");
  Smash(false);
  Lose(false);
  GameLevelEndWin(false);
  GameEndWin(false);
  GameEndLose(false);
  GameEndDraw(false);
  CommmonNext(false);
  CommmonRetry(false);
  GameEndCoin(false, 0, 0, false, eCoinAddType::None);
  GameEndCoinAdd(false, 0);
  GameEndKeyLevel(false, 0, 0);
  WinAdSelect(false, false);
  LoseSkipAdSelect(false);
  Warning(false);
  SetActiveEnemyCount(false, false);
  RouletteStopButton(false);
  PlatformFight(false);
  BonusFight(false);
  Go(false);
  HidePlatformWave();
  Ready(false);
  GameEndLevelComplete(false);
  SetActiveBrokenCount(false);
}

void FrontScreenV6::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  // The remainder keeps the angle within one turn, however long the count grows. At step 30 the
  // sine is 1 and the alpha 0.9; at step 90 it is -1 and the alpha 0.5. The alpha is written at
  // every step, even while the warning is hidden, so a value set elsewhere does not last.
  const float wave = std::sin(2 * kPi * (ManagedFixedUpdateCount % kWarningPulseSteps) / kWarningPulseSteps);
  _warningCanvasGroup.Require(this).alpha = MathMapUtil::Map(wave, -1, 1, kWarningMinAlpha, kWarningMaxAlpha);
}

// The name is a path below "Canvas/Size". The node is returned so that ShowBanner can reach the
// component on it.
Node& FrontScreenV6::Show(std::string_view name, bool visible) {
  return size_root.Require(this).Require(name).SetActive(visible);
}

void FrontScreenV6::ShowBanner(std::string_view name, bool visible, BannerCallback callback) {
  // The callback is replaced on hiding as well as on showing. Hiding with an empty one therefore
  // drops the one from the last show, and a banner never runs the callback of an earlier use.
  ObjectItem<AnimCallbackEvent>().Require(Show(name, visible)).callback = std::move(callback);
}

void FrontScreenV6::ShowSelfHiding(std::string_view name, bool visible) {
  // The callback keeps the view and not a copy of the text, so the name must outlive the banner.
  // The callers pass string literals; a formatted, temporary name would not do here.
  ShowBanner(name, visible, [this, name](int) { Show(name, false); });
}

void FrontScreenV6::NextWave(bool b, const std::string& wave_no, const std::string& wave_title) {
  waveNo.Require(this).text = wave_no;
  waveTitle.Require(this).text = wave_title;
  ShowSelfHiding("NextWave", b);
}

void FrontScreenV6::SelectPlatformWave(int waveIndex, bool isBoss) {
  // Indices start at 0 and node names at 1, so index 2 shows "PlatformWave3". Each call sets all
  // the banners, which leaves at most one visible. An index outside the range, such as the -1 of
  // HidePlatformWave, matches none, and a boss hides every wave banner whatever the index.
  for (int i = 0; i < kWaveBanners; ++i) Show(fmt::format("PlatformWave{}", i + 1), i == waveIndex && !isBoss);
  Show("PlatformBoss", isBoss);
}

void FrontScreenV6::ShowJudgeIn(std::string_view group, int grade) {
  // Grade 2 gives "Judge_Great". Grades outside the table, such as -1 or 5, fall back to the first
  // word instead of reading past it.
  const char* name = grade >= 0 && grade < std::ssize(kJudgeNames) ? kJudgeNames[grade] : kJudgeNames.front();
  // Find allows for a group that lacks this word, and then nothing is shown.
  if (Node* judge = size_root.Require(this).Find(fmt::format("{}/{}", group, name))) judge->SetActive(true);
}

void FrontScreenV6::Warning(bool b) { _warningCanvasGroup.Require(this).GetNode().SetActive(b); }

void FrontScreenV6::SetActiveEnemyCount(bool active, bool isBoss) {
  // At most one of the two counters is visible, and with `active` false neither is, whatever
  // `isBoss` says.
  _killLog.Require(this).SetActiveBossCount(active && isBoss);
  _killLog.Require(this).SetActiveZakoCount(active && !isBoss);
}

void FrontScreenV6::SetPlatformEnemyCount(int count, int /*maxCount*/) {
  // Both counters get the number, so it is right whichever one SetActiveEnemyCount shows, and the
  // order of the two calls does not matter.
  _killLog.Require(this).SetZakoCount(count);
  _killLog.Require(this).SetBossCount(count);
}

void FrontScreenV6::SetBrokenBonusCount(int count, int maxCount) {
  _levelBrokenBonusCount = count;
  // The count is stored as it comes, but the display gets what remains: 3 of 10 stores 3 and shows
  // 7 out of 10.
  _bonusCount.Require(this).SetBonusCount(maxCount - count, static_cast<float>(maxCount));
}

void FrontScreenV6::SetActiveBrokenCount(bool active) { _bonusCount.Require(this).SetActiveBonusCount(active); }

void FrontScreenV6::ShotKilled(int coinCount) { _killLog.Require(this).ShotKilled(coinCount); }

void FrontScreenV6::ShotVault(int coinCount) { _vaultLog.Require(this).ShotVault(coinCount); }

}  // namespace App::Layer::Game::UI
