#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/level/LevelData.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/AdButtonAnimation.h"
#include "ui/common/AnimationButtonAccess.h"

namespace App::Layer::Game::UI {

class BonusCount;
class CoinUI;
class GameEndLevelComplete;
class GameEndLevelWinUI;
class GameEndLoseUI;
class GameEndNewArea;
class GameEndWinUI;
class KillLog;
class LotteryPlate;
class ResultKeyUI;
class ResultKeyUILevel;
class VaultLog;

// What the player watches during a battle (banners, counters, the warning) and after it (ribbons, keys, coins and the
// two video offers). It decides nothing. A bool shows or hides. Counts, keys and the roulette move only while it is in
// a running updater.
class FrontScreenV6 : public ManagedMonoUpdaterWithUpdater {
 public:
  enum class eCoinAddType { None, Lose, Win, WinUp };
  // Called by the event of a banner's clip, in the update step. It may hide the banner.
  using BannerCallback = Callback<void(int)>;

  // Once, after the tables have loaded. The flag adds the pops and pulses of the platform mode.
  void Init(bool enableAdditionalAnimation);
  // Everything but the arena's key widget and the new-area popup.
  void CloseAll();
  void ManagedUpdate() override;
  void ManagedFixedUpdate() override;

  // --- Banners ---

  void Ready(bool b) { Show("Ready", b); }
  void Go(bool b, BannerCallback cb = {}) { ShowBanner("Go", b, std::move(cb)); }
  void PlatformFight(bool isActive, BannerCallback cb = {}) { ShowBanner("PlatformFight2", isActive, std::move(cb)); }
  void BonusFight(bool isActive, BannerCallback cb = {}) { ShowBanner("PlatformFightBonus", isActive, std::move(cb)); }
  void CountDown(bool b, BannerCallback cb = {}) { ShowBanner("CountDown", b, std::move(cb)); }
  void Smash(bool b) { ShowSelfHiding("Smash", b); }
  void Lose(bool b) { ShowSelfHiding("Lose", b); }
  void StageClear(bool b) { ShowSelfHiding("StageClear", b); }
  void NextWave(bool b, const std::string& wave_no, const std::string& wave_title);
  void GameEndDraw(bool b) { Show("GameEndDraw", b); }
  void SelectPlatformWave(int waveIndex, bool isBoss);
  void HidePlatformWave() { SelectPlatformWave(-1, false); }
  // A word of praise for a stroke, in the arena and on a platform. It hides itself.
  void ShowJudge(int n) { ShowJudgeIn("JudgeCanvas", n); }
  void ShowJudgeLevel(int n) { ShowJudgeIn("JudgeCanvasLevel", n); }
  void Warning(bool b);

  // --- Counters ---

  void SetActiveEnemyCount(bool active, bool isBoss);
  void SetPlatformEnemyCount(int count, int maxCount);
  // These three show nothing: they decide the coins that the win offer promises.
  void SetLevelEnemyCount(int count, int maxCount) { _levelKilledCount = maxCount - count; }
  void SetBrokenVaultCount(int count) { _brokenVaultCount = count; }
  void SetDamageVaultCount(int count) { _damageVaultCount = count; }
  void SetBrokenBonusCount(int count, int maxCount);
  void SetActiveBrokenCount(bool active);
  void ShotKilled(int coinCount);
  void ShotVault(int coinCount);

  // --- Results ---

  // Every kind of coin is shown alike.
  void GameEndCoin(bool b, int beforeCoin, int newCoin, bool enableAnimation, eCoinAddType addType);
  void GameEndCoinAdd(bool b, int newCoin);
  // The new key flies in when the two counts differ.
  void GameEndKey(bool b, int beforeKeyCount, int currentKeyCount);
  void GameEndKeyLevel(bool b, int beforeKeyCount, int currentKeyCount);
  void GameEndWin(bool b, int cupIndex = 0, int stageIndex = 0, const std::string& currentBossAvatarKey = {},
                  const std::string& nextBossAvatarKey = {}, const std::string& currentCupIconKey = {},
                  const std::string& nextCupIconKey = {});
  // The list holds the levels of the area and then the first of the next. It is not kept.
  void GameLevelEndWin(bool isActive, int currentLevel = 0, std::span<const LevelData> styleBetweenLevelDataList = {},
                       const std::string& avatarName = {}, bool isCurrentBonusLevel = false);
  void GameEndLose(bool b);
  // `onFinish` runs when the player has closed it.
  void OpenGameEndNewAreaPopup(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish);
  void GameEndLevelComplete(bool b, bool isIn = false, Action onFinish = {});
  // With `autoChangeActive` the banner is shown first, and hidden when it has closed.
  void PlayGameEndLevelComplete(bool isIn, bool autoChangeActive, Action onFinish);
  void CommmonNext(bool b) { Show("CommmonNext", b); }
  void CommmonRetry(bool b) { Show("CommmonRetry", b); }

  // --- Offers ---

  // The roulette's panel, with or without its yes and no buttons.
  void WinAdSelect(bool b, bool enableAdSelect);
  void RouletteStopButton(bool b);
  void EnableRouletteStopButton(bool b);
  void StartWinRoulette();
  void SkipWinRouletteSpinUp();
  void StopWinRoulette();
  bool IsRouletteEnoughSpeed() const;
  // The multiplier under the roulette's pointer; before its first spin, the first of the table.
  int WinAdMag() const;
  // Writes the coins that a video would pay on the yes button.
  void UpdateSelectYesAcText();
  void LoseSkipAdSelect(bool b);

  Action OnPressContinue;
  Action OnPressRetry;
  Action OnPressWinAdYes;  // after OnPressWinAdRouletteStop
  Action OnPressWinAdNo;
  Action OnPressLoseSkipAdYes;
  Action OnPressLoseSkipAdNo;
  Action OnPressWinAdRouletteStop;

 private:
  Node& Show(std::string_view name, bool visible);
  void ShowBanner(std::string_view name, bool visible, BannerCallback callback);
  void ShowSelfHiding(std::string_view name, bool visible);
  void ShowJudgeIn(std::string_view group, int grade);

  void InitParams();
  void BindResultButtons();
  void BuildRoulette();

  ObjectItem<Node> size_root{"Canvas/Size"};
  ObjectItem<Text> waveTitle{"Canvas/Size/NextWave/center/Texts/TextWaveTitle"};
  ObjectItem<Text> waveNo{"Canvas/Size/NextWave/center/Texts/TextWaveNo"};
  ObjectItem<CanvasGroup> _warningCanvasGroup{"Canvas/Size/Warning"};
  ObjectItem<KillLog> _killLog{"Canvas/Size/KillLog"};
  ObjectItem<VaultLog> _vaultLog{"Canvas/Size/VaultLog"};
  ObjectItem<BonusCount> _bonusCount{"Canvas/Size/BonusCount"};

  ObjectItem<Button> buttonContiue{"Canvas/Size/CommmonNext/root/ButtonContinue"};
  ObjectItem<Button> buttonRetry{"Canvas/Size/CommmonRetry/root/ButtonRetry"};
  ObjectItem<Node> _gameEndCoin{"Canvas/Size/GameEndCoin"};
  ObjectItem<CoinUI> _gameEndCoinUI{"Canvas/Size/GameEndCoin/Coin"};
  ObjectItem<Node> _gameEndCoinAdd{"Canvas/Size/GameEndCoinAdd"};
  ObjectItem<CoinUI> _gameEndCoinAddCoinUI{"Canvas/Size/GameEndCoinAdd/CoinAdd"};
  ObjectItem<ResultKeyUI> _resultKeyUI{"Canvas/Size/GameEndKey"};
  ObjectItem<ResultKeyUILevel> _resultKeyUILevel{"Canvas/Size/GameEndKeyLevel"};
  ObjectItem<UI::GameEndLevelComplete> _levelComplete{"Canvas/Size/GameEndLevelComplete"};
  ObjectItem<GameEndLevelWinUI> _ptpWinUI{"Canvas/Size/GameEndLevelWin"};  // optional
  ObjectItem<GameEndWinUI> _winUI{"Canvas/Size/GameEndWin"};               // optional
  ObjectItem<GameEndLoseUI> _loseUI{"Canvas/Size/GameEndLose"};
  ObjectItem<GameEndNewArea> _newAreaPop{"Canvas/Size/GameEndNewArea"};
  ObjectItem<Node> _winAdSelect{"Canvas/Size/GameWinCoinAd"};
  ObjectItem<Node> _winAdSelectAd{"Canvas/Size/GameWinCoinAd/root/Ad"};
  ObjectItem<Button> _winAdSelectYesBtn{"Canvas/Size/GameWinCoinAd/root/Ad/ButtonContinue"};
  ObjectItem<Button> _winAdSelectNoBtn{"Canvas/Size/GameWinCoinAd/root/Ad/NoThanks"};
  ObjectItem<LotteryPlate> _winAdSelectRoulettePlate{"Canvas/Size/GameWinCoinAd/root/Lottery/LotteryPlate"};
  ObjectItem<Button> _winAdSelectRouletteStopBtn{"Canvas/Size/GameWinCoinAd/root/Lottery/ButtonStop"};
  ObjectItem<Node> _loseSkipAdSelect{"Canvas/Size/GameLoseSkipAd"};
  ObjectItem<Button> _loseSkipAdSelectYesBtn{"Canvas/Size/GameLoseSkipAd/root/ButtonSkip"};
  ObjectItem<Button> _loseSkipAdSelectNoBtn{"Canvas/Size/GameLoseSkipAd/root/NoThanks"};

  int _levelKilledCount = 0;
  int _brokenVaultCount = 0;
  int _damageVaultCount = 0;
  int _levelBrokenBonusCount = 0;

  bool _isSetUp = false;
  bool _enableAdditionalAnimation = false;
  std::vector<int> _winAdMags;  // by sector of the roulette
  AnimationButtonAccess _winAdSelectYesAc;
  std::optional<AdButtonAnimation> _battleWinAdBtnAnimation;
  Tween _rouletteSequence;
  Vec3 _cacheLotteryPlateLocalScale{1};
};

}  // namespace App::Layer::Game::UI
