#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App {

// The game above the services: it holds the run's one scene layer.
// Where this header is included, `App::` inside the namespace means this class; write `::App::` for the namespace.
class App : public ManagedMonoUpdaterWithUpdater {
 public:
  App() { ManagedOrder = 1; }

  // Needs the remote switches and the models.
  void Init();

 private:
  ObjectItem<Node> _layerObject{"LayerGame"};
};

}  // namespace App
