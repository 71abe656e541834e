#pragma once

#include "layer/BaseLogic.h"
#include "layer/LayerAds.h"
#include "layer/world/ILogicWorldAccess.h"
#include "ui/home/HomeUI.h"
#include "ui/home/LevelUpKind.h"
#include "ui/home/shop/ISkinWindowCallback.h"

namespace App::Layer::Game {

// The home screen between levels. It sells the level-ups and passes every other request on to its layer.
class HomeLogic : public BaseLogic, public ISkinWindowCallback {
 public:
  void Init(ILogicWorldAccess& world, ILevelUpEffectShot& levelUpEffectShot, UI::Home::HomeUI& homeUI,
            const LayerAds& ads);
  // Hides the screen as a level starts.
  void Clear() { ShowScreen(false); }
  // Brings the buttons up to date with the save.
  void Refresh();

  void OnAddedUpdater() override;
  void OnRemovedUpdater() override;
  void ManagedFixedUpdate() override;

  void OnCloseSkinSelect() override;
  void OnBoughtActorAvatar(const std::string&) override { Refresh(); }
  void OnBoughtWeaponAvatar(const std::string&) override { Refresh(); }

  Action OnRequestedStart;
  Action OnRequestOpenSkinSelect;
  Callback<void(Action onClosed)> OnRequestOption;
  Action OnRequestDisableSound;
  Action OnRequestEnableSound;

 private:
  void ShowScreen(bool show) { _homeUI->GetNode().SetActive(show); }
  bool PermitOpenSkinSelect(Action closeCallback);
  void LevelUpByCoins(eLevelUpKind kind);
  void LevelUpByAd(eLevelUpKind kind);
  void Celebrate(bool withPose);
  void AnnounceRefundOnce();

  Ref<ILogicWorldAccess> _world;
  Ref<ILevelUpEffectShot> _levelUpEffectShot;
  Ref<UI::Home::HomeUI> _homeUI;
  const LayerAds* _ads = nullptr;
  Action _onClosedSkinSelect;
  bool _isCheckedLevelChangedToCoinPopup = false;
};

}  // namespace App::Layer::Game
