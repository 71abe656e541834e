#include "content/MainScene.h"

#include "app/App.h"
#include "app/AppSystem.h"
#include "content/Sounds.h"
#include "content/services/ServiceScreens.h"

namespace App::Content {
namespace {

// The game stays hidden until start-up has loaded what it needs.
void BuildSystem(Node& system) {
  system.Add<AppSystem>();
  Node& app = system.AddChild("App").SetActive(false);
  app.Add<App>();
  app.AddChild("LayerGame").SetActive(false);
}

}  // namespace

void BuildMainScene(Node& root) {
  BuildSound(root.AddChild("Sound"));
  BuildCrossPromotion(root.AddChild("MirelCrossPromoHelper"));
  BuildSystem(root.AddChild("System"));
}

}  // namespace App::Content
