#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/home/LevelUpKind.h"

namespace App::Layer::Game::UI {

class LevelToCoinExchangePopup;

namespace Home {

class HomeMainPanel;

// The door between the home logic and the home screen. It turns clicks into requests and decides none of them, and it
// keeps the cross-promotion tile visible exactly while nothing covers the screen.
class HomeUI : public ManagedMonoUpdaterWithUpdater {
 public:
  void Init();

  // From the save and the tables. Every video twin turns back into its coin button.
  void UpdateLevelUpBtns();
  void ChangeAllLevelUpByAdToNormalButton();
  // Offline coins have no video offer: asking for one logs an error and changes nothing.
  void ChangeToLevelUpBtnByAd(eLevelUpKind kind);
  void CauseTotalLevelUpEffect();
  // Shows or hides the shop button's badge.
  void UpdateSkinBtn(bool canBuyAnyRandom);
  void OnInterHomeMode();
  void OnExitHomeMode();
  void OpenLevelToCoinChangePopup(int changedCoin);

  // Lets start, shop, option and sound clicks through. Level-up clicks always pass.
  bool isEnabledUi = false;

  Action onClickStart;
  // Answers whether the shop opens. The panel then stays hidden until `onClosed` is called.
  Callback<bool(Action onClosed)> onRequestOpenSkinWindow;
  Callback<void(Action onClosed)> onRequestOption;
  Action onRequestDisableSound;
  Action onRequestEnableSound;
  Callback<void(eLevelUpKind)> onRequestLevelUp;
  Callback<void(eLevelUpKind)> onRequestLevelUpByAd;

 private:
  HomeMainPanel& Panel() const;
  void Request(const Action& request) const;
  void OnClickSkin();
  void OnClickOption() const;
  void SetPanelShown(bool shown);

  ObjectItem<HomeMainPanel> _objHomeMainPanel{"Canvas/HomeMainPanel"};
  ObjectItem<LevelToCoinExchangePopup> _objLevelToCoinChangePopup{"Canvas/LevelToCoinExchangePopup"};
};

}  // namespace Home
}  // namespace App::Layer::Game::UI
