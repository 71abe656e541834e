#pragma once

#include "layer/world/BattleWorld.h"

namespace App::Layer::Game {

namespace BonusLevelBreakable {
class BonusLevelBreakables;
}
class PtPMap;

// The platform mode's world: a chain of platforms, with the caged prisoner on the last or a field to mow.
class PtPGameWorld : public BattleWorld {
 public:
  void Init() override;
  void ResetWorld() override;
  void SetBattleCameraFov(float fov);
  // The allies get it too.
  void ChangePcWeaponAvatar(std::string_view start, std::string_view src, std::string_view end) override;
  void ChangePlayerWeaponAi(eMultiWeaponType weaponType);

  void SetActiveActorNamePlate(bool pcActive, bool friendActive, bool enemyActive) override;
  Game::GirlInPrison* GirlInPrison() const override;
  int PlatformLength() const override;
  IGroundAccess& GroundAt(int platformIndex) override;

  PtPMap& Map() const;
  BonusLevelBreakable::BonusLevelBreakables& BonusLevelBreakables() const;
  // These two first give the view's camera the battle camera's field of view.
  Node& MovePlatformEventCameraTransform() const {
    return MatchLens(_objMovePlatformEventCameraTransform.Require(this));
  }
  Node& GameInCameraTransform() const { return MatchLens(_objGameInCameraTransform.Require(this)); }
  Node& WinnerCameraTransform() const { return _objWinnerCameraTransform.Require(this); }
  Node& LoseCameraTransform() const { return _objLoseCameraTransform.Require(this); }

 private:
  ObjectItem<PtPMap> _objMap{"Map"};
  ObjectItem<BonusLevelBreakable::BonusLevelBreakables> _objBonusLevelBreakables{"BonusBreakables"};
  ObjectItem<Game::GirlInPrison> _objGirlInPrison{"GirlInPrison"};
  ObjectItem<Node> _objMovePlatformEventCameraTransform{"GameEnv/MovePlatformView"};
  ObjectItem<Node> _objGameInCameraTransform{"GameEnv/GameInView"};
  ObjectItem<Node> _objWinnerCameraTransform{"GameEnv/WinViewPtP"};
  ObjectItem<Node> _objLoseCameraTransform{"GameEnv/LoseViewPtP"};

  Node& MatchLens(Node& view) const;
};

}  // namespace App::Layer::Game
