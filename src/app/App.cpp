/*
 * Picks the platform or arena layer once from the remote switch, then activates it, initialises it
 * and adds it to the updates.
 */
#include "app/App.h"

#include "foundation/remote/GARemoteParamModel.h"
#include "layer/arena/LayerGame.h"
#include "layer/platform/PtPLayerGame.h"

namespace App {

void App::Init() {
  if (Layer::Game::GARemoteParamModel::PlatformToPlatformMode()) {
    _layer = _ptPLayerGame.Require(this);
  } else {
    _layer = _layerGame.Require(this);
  }
  _layer->GetNode().SetActive(true);
  _layer->Init();
  _updater.Add(_layer);
}

}  // namespace App
