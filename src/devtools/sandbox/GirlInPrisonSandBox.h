#pragma once

#include "effect/rescue/GirlInPrison.h"
#include "layer/platform/PtPGameWorld.h"

namespace App::DevTools {

// The cage and its prisoner on one platform, worked from the keyboard.
class GirlInPrisonSandBox : public ManagedUpdaterRoot {
 public:
  Ref<Layer::Game::PtPGameWorld> ptPGameWorld;
  Ref<Layer::Game::GirlInPrison> girlInPrison;
  int abInt = 0;
  std::vector<std::string> mapGroundNames{"ground_A_00_s_city"};
  std::string mapBgName = "bg_city_00";

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace App::DevTools
