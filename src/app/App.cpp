#include "app/App.h"

namespace App {

void App::Init() { _layerObject.Require(this).SetActive(true); }

}  // namespace App
