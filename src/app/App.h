#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App {

namespace Layer::Game {
class LayerGame;
class PtPLayerGame;
class SceneLayer;
}  // namespace Layer::Game

// The game above the services: it holds the run's one scene layer.
// Where this header is included, `App::` inside the namespace means this class; write `::App::` for the namespace.
class App : public ManagedMonoUpdaterWithUpdater {
 public:
  App() { ManagedOrder = 1; }

  // Needs the remote switches, which choose the mode, and the models.
  void Init();
  // Null before Init.
  Layer::Game::SceneLayer* CurrentLayer() const { return _layer; }

 private:
  ObjectItem<Layer::Game::LayerGame> _layerGame{"LayerGame"};
  ObjectItem<Layer::Game::PtPLayerGame> _ptPLayerGame{"LayerGame"};
  Ref<Layer::Game::SceneLayer> _layer;
};

}  // namespace App
