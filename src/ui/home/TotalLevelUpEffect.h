#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game::UI::Home {

// The arrows that rise after a total level-up. It only places them: their template animates and removes itself.
class TotalLevelUpEffect : public Component {
 public:
  // Bursts run side by side.
  void Cause() { effList.emplace_back(); }

 private:
  struct Eff {
    int runCount = 0;
    float popCharge = 0;
  };

  void OnFixedUpdate() override;
  void OnDisable() override { effList.clear(); }
  void PlaceSprite();

  ObjectItem<Node> resource{"res/Eff"};
  ObjectItem<Node> effParent{"src"};
  std::vector<Eff> effList;
  RandomStream _random;
};

}  // namespace App::Layer::Game::UI::Home
