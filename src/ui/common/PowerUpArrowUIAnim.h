#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

// One sprite of a level-up burst: it removes itself after a second, or as soon as it is hidden.
class PowerUpArrowUIAnim : public Component {
 private:
  void OnUpdate() override;
  void OnDisable() override;

  std::optional<float> spawnTime;
};

}  // namespace App::Layer::Game::UI
