/*
 * Sets up by name what the scenes draw on: collision pairs, world and screen templates, the
 * companion kit's singletons and the builders of both scenes. The names are the link to the code
 * that loads them. "MainScene", for example, has to equal the splash's NextSceneName.
 */
#include "content/Content.h"

#include "content/MainScene.h"
#include "content/companion/CompanionScreens.h"
#include "content/services/ServiceScreens.h"
#include "content/splash/Splash.h"
#include "content/world/BattleWorlds.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "foundation/Prelude.h"
#include "foundation/scene/Layers.h"
#include "kit/Singletons.h"
#include "kit/menu/VeskCollectingMenu.h"
#include "kit/review/AppReviewTemplate.h"
#include "services/local/Screens.h"

namespace App::Content {
namespace {

void SetLayerMatrix() {
  using namespace Layers;
  Physics::SetLayersCollide(PcActorBodyOrWeapon, NpcActorBodyOrWeapon);
  // Allies come from the opponents' template, and so share their layer.
  Physics::SetLayersCollide(NpcActorBodyOrWeapon, NpcActorBodyOrWeapon);
  // Gimmicks and map items are paired with both sides.
  for (int prop : {Layers::Gimmick, Layers::MapItem}) {
    Physics::SetLayersCollide(prop, PcActorBodyOrWeapon);
    Physics::SetLayersCollide(prop, NpcActorBodyOrWeapon);
  }
  // Breakables are paired with the player's layer alone. Opponents and allies get no such pair
  // here.
  Physics::SetLayersCollide(Layers::Breakable, PcActorBodyOrWeapon);
}

void RegisterServiceScreens() {
  using namespace Services::Screens;
  Templates::Register(kRewardedAd, BuildRewardedAd);
  Templates::Register(kInterstitialAd, BuildInterstitialAd);
  Templates::Register(kBannerAd, BuildBannerAd);
  Templates::Register(kConsentPrompt, BuildConsentPrompt);
  Templates::Register(kPrivacyPage, BuildPrivacyPage);
  Templates::Register(kShareSheet, BuildShareSheet);
}

// The templates are registered before the singletons are created, so they are already there if a
// singleton asks for one while it is being set up.
void StartCompanionKit() {
  using namespace VeskCollecting;
  Templates::Register(Review::AppReviewTemplate::kScreenTemplate, BuildReviewCanvas);
  Templates::Register(VeskCollectingMenuSingleton::kMenuTemplate, BuildCollectingMenu);
  CreateSingletons();
}

}  // namespace

void Register() {
  SetLayerMatrix();
  Templates::Register("Platform/GameWorld", BuildPlatformWorld);
  Templates::Register("Arena/GameWorld", BuildArenaWorld);
  RegisterServiceScreens();
  StartCompanionKit();
  Scenes::Register("VeskSplash", BuildSplash);
  Scenes::Register("MainScene", BuildMainScene);
}

}  // namespace App::Content
