/*
 * Assembles the node tree of the main scene, with the game nested below the system node. App and
 * LayerGame start inactive: AppSystem activates the first when start-up is done, and App::Init
 * activates the second. Both are looked up by these node names, so a name changed here must change
 * there too.
 */
#include "content/MainScene.h"

#include "app/App.h"
#include "app/AppSystem.h"
#include "content/Sounds.h"
#include "content/battle/BattleScreens.h"
#include "content/effects/Coins.h"
#include "content/home/HomeScreen.h"
#include "content/rewards/RewardScreens.h"
#include "content/services/ServiceScreens.h"
#include "content/shop/ItemStages.h"
#include "content/shop/ShopScreen.h"
#include "content/widgets/Popups.h"
#include "content/widgets/Widgets.h"
#include "layer/arena/LayerGame.h"
#include "layer/platform/PtPLayerGame.h"

namespace App::Content {
namespace {

// The screens of both modes. The layer that runs adds its own "GameWorld".
void BuildLayer(Node& layer) {
  // Both modes sit on the same node, because App looks up either one under "LayerGame" and
  // initialises only the one it chose.
  layer.Add<Layer::Game::LayerGame>();
  layer.Add<Layer::Game::PtPLayerGame>();
  BuildGameUI(layer.AddChild("GameUI"));
  BuildHomeUI(layer.AddChild("HomeUI"));
  BuildSkinSelectUI(layer.AddChild("SkinSelectUI"));
  BuildAvatarShowRoom(layer.AddChild("AvatarShowRoom"));
  AddArenaReveals(layer);
  AddPlatformReveals(layer);
  BuildKeyChests(layer.AddChild("Bonus"));
  BuildPercentBonus(layer.AddChild("PercentBonus"));
  BuildSelectGet(layer.AddChild("SelectGet").SetActive(false));
  BuildCoinRain(layer.AddChild("CoinEffect"));
  BuildOptionPopup(layer.AddChild("OptionPopup"));
  BuildScreenFadeIn(layer.AddChild("ScreenFadeIn"));
}

// The game stays hidden until start-up has loaded what it needs.
void BuildSystem(Node& system) {
  // AppSystem sits on the parent, which stays active, so it can run start-up while the App node
  // below is hidden.
  system.Add<AppSystem>();
  Node& app = system.AddChild("App").SetActive(false);
  app.Add<App>();
  BuildLayer(app.AddChild("LayerGame").SetActive(false));
}

}  // namespace

void BuildMainScene(Node& root) {
  BuildSound(root.AddChild("Sound"));
  BuildCrossPromotion(root.AddChild("MirelCrossPromoHelper"));
  BuildSystem(root.AddChild("System"));
}

}  // namespace App::Content
