// Components that keep their node facing the main camera. They do nothing while there is none.
#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

class Billboard : public Component {
 private:
  void OnUpdate() override;
};

// For a camera that moves during the frame's updates.
class BillboardLateUpdate : public Component {
 private:
  void OnLateUpdate() override;
};

// Stays upright: turns only about its own vertical axis.
class BillboardAxissY : public Component {
 private:
  void OnLateUpdate() override;
};

}  // namespace App::Layer::Game::UI
