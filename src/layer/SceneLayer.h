#pragma once

#include "actor/ActorParam.h"
#include "foundation/scene/ObjectItem.h"
#include "layer/battle/IBattle.h"
#include "layer/home/HomeLogic.h"
#include "layer/home/SkinSelectWrap.h"
#include "layer/reward/RewardFlow.h"

namespace App::Layer::Game {

namespace UI {
class OptionPopup;
}
namespace UI::AvatarSelect {
class SkinSelectUI;
}
class BattleWorld;

// What the layers of both modes share. A layer owns every screen, every logic and the world of its mode, keeps one
// logic live at a time, and walks the road of a level: home, battle, save, the next world, reward stages, home.
class SceneLayer : public ManagedMonoUpdaterWithUpdater {
 public:
  enum class Mode { Intro, Home, ChooseOne, Battle, PercentBonus, KeyChests, Switching };

  // Once, after start-up has loaded the tables and the save.
  void Init();

  // Which logic takes the player's input. Switching between two passes, and while an ad holds the lock.
  virtual Mode CurrentMode() const;
  virtual BattleWorld& World() const = 0;
  virtual IBattle& Battle() = 0;
  const IBattle& Battle() const { return const_cast<SceneLayer*>(this)->Battle(); }
  // Builds the level that the save points to.
  virtual void CreateGameWorld() = 0;

  // --- Developer hooks. The game itself never calls them, and none of them saves. ---

  // Freezes the world, the home screen and the battle until the matching close. Always true.
  bool Debug_AvatarChange_PermitOpenCheck();
  void Debug_AvatarChange_Closed() { SetPlayRuns(true); }
  // These take the names of models, not keys of the catalogue.
  void OnSelectCharDebug(const std::string& model) { DressPlayer(model); }
  void OnSelectWeaponDebug(const std::string& start, const std::string& src, const std::string& end);
  const Actor::ActorParam& PcParam() const { return _pcParam; }
  // After the record has been changed behind the layer's back.
  void RefreshHome() { _homeLogic.Refresh(); }
  // Leaves the home screen or an undecided battle, and opens the level that the record points to.
  void RestartFromSave();

 protected:
  explicit SceneLayer(bool platformMode);

  // --- What each mode fills in ---

  virtual void InitLogics(const BattleViews& views, BattleRequests requests) = 0;
  virtual void PastePcParamFromSave() = 0;
  virtual int DefaultFriendCount() const = 0;
  virtual bool WinEarnsKey() const = 0;
  virtual void OnClickStart() = 0;
  // `newLevel` is false after a plain loss.
  virtual void GoHome(bool newLevel) = 0;
  virtual void OnEquipWeapon(const Data::WeaponAvatarSetDef& weapon);
  virtual void LockAllLogicByAd(bool locked);
  virtual void ClearGameUI() {}
  virtual void PlayScreenFadeIn() {}

  // --- Pieces for those ---

  BattleViews Views() const;
  void StartUpGame();
  void ShowAllies(bool withEffect);
  void OpenAvatarSelect(UI::AvatarSelect::eSkinSelectMode mode, ISkinWindowCallback& listener);

  LayerAds _ads;
  HomeLogic _homeLogic;
  AvatarSelectManager _avatarSelectManager;
  ItemReveal _reveal;
  SkinSelectWrap _skinSelectWrap{_avatarSelectManager, _ads, _reveal};
  Actor::ActorParam _pcParam;

 private:
  ObjectItem<UI::FrontScreenV6> _objGameUI_FrontScreen{"GameUI/FrontScreen"};
  ObjectItem<UI::FrontUIV6> _objGameUI_FrontUi{"GameUI/FrontUI"};
  ObjectItem<UI::Home::HomeUI> _objHomeUI{"HomeUI"};
  ObjectItem<AvatarShowRoom> _objAvatarShowRoom{"AvatarShowRoom"};
  ObjectItem<UI::AvatarSelect::SkinSelectUI> _objSkinSelectUI{"SkinSelectUI"};
  ObjectItem<ICoinEffectShot> _coinEffect{"CoinEffect"};
  ObjectItem<UI::OptionPopup> _optionPopup{"OptionPopup"};

  void InitHome();
  void InitAvatarSelect();
  BattleRequests MakeBattleRequests();
  void BindResultOffers(BattleRequests& requests);
  void OpenOptionPopup(Action onClosed);
  int CanOpenFriendCount() const;
  void OnRequestBuyFriend();
  void OnFinishOnceGame(bool isWin, const LevelTally& tally);
  void LeaveBattleForNextWorld();
  void DressPlayer(const std::string& model);
  void SetPlayRuns(bool runs);

  const bool _platformMode;
  RewardFlow _rewardFlow{_updater, _ads, _skinSelectWrap};
  LevelOutcome _outcome;  // collects the choices on the result screen
  int _openedFriendCount = 0;
};

}  // namespace App::Layer::Game
