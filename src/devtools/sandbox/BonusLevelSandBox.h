#pragma once

#include "data/level/BonusLevelDataModel.h"
#include "layer/platform/PtPBonusLevelGameLogic.h"

namespace App::DevTools {

// Plays one mowing level without a scene layer: nothing is reported, paid or saved, and no level follows.
class BonusLevelSandBox : public ManagedUpdaterRoot {
 public:
  Ref<Layer::Game::PtPGameWorld> world;
  Ref<Layer::Game::UI::FrontUIV6> frontUI;
  Ref<Layer::Game::UI::FrontScreenV6> frontScreen;
  int abInt = 1;
  std::string BonusLevelName = "Sheet1";
  std::string GroundName = "ground_F_02_s_bonus";

 private:
  void OnStart() override;
  void InitUI();
  void StartLevel(const BonusLevelData& layout);

  Layer::Game::PtPBonusLevelGameLogic _bonusLevelGameLogic;
};

}  // namespace App::DevTools
