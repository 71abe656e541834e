#pragma once

#include "data/arena/CupData.h"
#include "data/catalogue/MapModel.h"
#include "layer/SceneLayer.h"
#include "layer/arena/GameLogic.h"

namespace App::Layer::Game {

// The arena mode: cups of three stages and a boss, each stage on a single ground.
class LayerGame : public SceneLayer {
 public:
  LayerGame() : SceneLayer(/*platformMode=*/false) {}

  GameWorld& World() const override { return _objGameWorld.Require(this); }
  IBattle& Battle() override { return _gameLogic; }
  void CreateGameWorld() override;

 private:
  ObjectItem<GameWorld> _objGameWorld{"GameWorld"};

  void InitLogics(const BattleViews& views, BattleRequests requests) override;
  void PastePcParamFromSave() override;
  int DefaultFriendCount() const override;
  bool WinEarnsKey() const override;
  void OnClickStart() override;
  void GoHome(bool /*newLevel*/) override { _updater.Add(_homeLogic); }

  Data::CupData BuildCup(int cupIndex) const;
  int EnemyCount() const;
  // Gives the points that the gimmicks take.
  std::vector<int> CreateMap(const Data::MapData& row);

  GameLogic _gameLogic;
  Data::CupData _cupData;
};

}  // namespace App::Layer::Game
