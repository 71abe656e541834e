#pragma once

#include "layer/SceneLayer.h"
#include "layer/platform/PtpGameInLogic.h"
#include "layer/platform/PtpGameLogicBridge.h"
#include "layer/reward/SelectGetLogic.h"

namespace App::Layer::Game {

// The platform mode: each level is a chain of platforms or a field to mow. A camera flight opens it, a choose-one
// prize may come before it, and the shop can be opened between its fights.
class PtPLayerGame : public SceneLayer, private ISkinWindowCallback {
 public:
  PtPLayerGame() : SceneLayer(/*platformMode=*/true) {}

  Mode CurrentMode() const override;
  PtPGameWorld& World() const override { return _objGameWorld.Require(this); }
  IBattle& Battle() override { return _gameLogic; }
  void CreateGameWorld() override;

 private:
  ObjectItem<PtPGameWorld> _objGameWorld{"GameWorld"};
  ObjectItem<Node> _screenFadeIn{"ScreenFadeIn"};
  ObjectItem<SelectGet> _selectGet{"SelectGet"};

  void InitLogics(const BattleViews& views, BattleRequests requests) override;
  void PastePcParamFromSave() override;
  int DefaultFriendCount() const override;
  bool WinEarnsKey() const override { return _levelData.IsKey; }
  void OnClickStart() override;
  void GoHome(bool newLevel) override;
  void OnEquipWeapon(const Data::WeaponAvatarSetDef& weapon) override;
  void LockAllLogicByAd(bool locked) override;
  void ClearGameUI() override;
  void PlayScreenFadeIn() override;
  void OnCloseSkinSelect() override { _gameLogic.OnClosedSkinSelect(); }

  void OnEndGameIn();
  void OnSelectedGet(const Data::PrizeData& prize);
  void OnEndSelectGet();
  void OnMovePlatform(Action continueAction);

  PtpGameInLogic _gameInLogic;
  PtpGameLogicBridge _gameLogic;
  SelectGetLogic _selectGetLogic;
  LevelData _levelData;
};

}  // namespace App::Layer::Game
