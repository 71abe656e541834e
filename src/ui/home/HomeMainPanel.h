#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/ButtonBadge.h"
#include "ui/common/UiTypes.h"
#include "ui/home/LevelUpKind.h"

namespace App::Layer::Game::UI {

class CoinUI;

namespace Home {

class LevelUpAdBtn;
class LevelUpBtn;
class PtpLevelIndex;
class SoundButtons;
class StageIndexUI;
class TotalLevelUpEffect;

// The home screen's controls. Init picks one of two layouts for the run: the platform mode's single level-up button,
// or the arena's four. Clicks count only while the panel is shown.
class HomeMainPanel : public ManagedMonoUpdaterWithUpdater {
 public:
  void Init();

  // Shows the levels and prices of the layout in use. It does not choose between a button and its twin.
  void UpdateLevelUpBtns();
  void ChangeAllLevelUpByAdToNormalButton();
  // Offline coins have no video offer: asking for one is an error and changes nothing.
  void ChangeToLevelUpBtnByAd(eLevelUpKind kind);
  void CauseTotalLevelUpEffect();
  void UpdateSkinBtn(bool canBuyAnyRandom) { _skinBadge.SetShown(canBuyAnyRandom); }

  Action onClickOption;
  Action onClickSkin;
  Action onClickStart;
  Callback<void(eLevelUpKind)> onClickLevelUp;
  Callback<void(eLevelUpKind)> onClickLevelUpAd;
  Action onClickCoin;
  Action onClickSettings;
  Action onClickDisableSound;
  Action onClickEnableSound;

 private:
  // A coin button and its video twin, of which one shows at a time.
  struct LevelUpPair {
    Ref<Node> wrap;
    Ref<LevelUpBtn> byCoin;
    Ref<LevelUpAdBtn> byAd;
  };

  void InitButtons();
  void InitLevelUpPair(eLevelUpKind kind);
  void InitStageCounter();
  bool IsInLayout(eLevelUpKind kind) const { return (kind == eLevelUpKind::Total) == _totalLevelMode; }
  LevelUpPair& PairOf(eLevelUpKind kind) { return _levelUps.at(static_cast<size_t>(kind)); }
  void UpdateLevelUpPair(eLevelUpKind kind);
  void SetLevelUpBtnByAdOrNormal(eLevelUpKind kind, bool isAd);
  void SetTotalLevelUpPulse(bool pulsing);
  // Whether a click counts. One that does plays `sound`, if there is one.
  bool TakeClick(std::string_view sound = "15_tap") const;

  ObjectItem<Button> _btnOption{"SafeArea/OptionButton"};
  ObjectItem<Button> _btnSkin{"SafeArea/SkinButton"};
  ObjectItem<Button> _btnStart{"SafeArea/StartButton"};
  ObjectItem<Button> _btnSettings{"SafeArea/SettingsButton"};
  ObjectItem<SoundButtons> _btnSoundButtons{"SafeArea/SoundButtons"};
  ObjectItem<CoinUI> _coin{"SafeArea/CoinButton"};
  ObjectItem<StageIndexUI> _stageIndex{"SafeArea/StageIndex"};
  ObjectItem<PtpLevelIndex> _ptpStageIndex{"SafeArea/PtpStageIndex"};
  ObjectItem<TotalLevelUpEffect> _objTotalLevelUpEffect{"SafeArea/TotalLevelUpEffect"};

  std::array<LevelUpPair, kLevelUpKinds.size()> _levelUps;
  ButtonBadge _skinBadge;
  bool _totalLevelMode = false;
  Sequence _levelUpTotalWrapSequence;
};

}  // namespace Home
}  // namespace App::Layer::Game::UI
