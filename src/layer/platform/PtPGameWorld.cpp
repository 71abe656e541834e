/*
 * Adds the platform mode's own pieces to the battle world: the chain of grounds, the cage, the
 * breakable field and the extra camera views. Init, ResetWorld and ChangePcWeaponAvatar let
 * BattleWorld do its part first and then extend it to the cage and the allies. Scene objects are
 * looked up on request through their ObjectItem.
 */
#include "layer/platform/PtPGameWorld.h"

#include "actor/factory/ActorFactory.h"
#include "effect/rescue/GirlInPrison.h"
#include "engine/render/Camera.h"
#include "layer/world/Fighters.h"
#include "map/PtPMap.h"
#include "map/breakable/BonusLevelBreakables.h"
#include "ui/common/ScreenFits.h"

namespace App::Layer::Game {

using Actor::NPCController;

namespace {

// A camera that is fitted to the screen's shape takes its field of view from the fit.
// A node with neither throws, which the frame loop logs, rather than being read through null.
float& FieldOfViewOf(const Node& camera) {
  if (auto* fit = camera.Get<UI::PerspectiveResize>()) return fit->fov;
  return Ref<Camera>(camera.Get<Camera>())->fieldOfView;
}

}  // namespace

PtPMap& PtPGameWorld::Map() const { return _objMap.Require(this); }
GirlInPrison* PtPGameWorld::GirlInPrison() const { return &_objGirlInPrison.Require(this); }
// Counts the grounds the map holds now, not those a level record lists, so it is right only after
// the level's grounds have been created.
int PtPGameWorld::PlatformLength() const { return static_cast<int>(Map().GetAllGroundAccess().size()); }
IGroundAccess& PtPGameWorld::GroundAt(int platformIndex) { return Map().GetGroundAccess(platformIndex); }

BonusLevelBreakable::BonusLevelBreakables& PtPGameWorld::BonusLevelBreakables() const {
  return _objBonusLevelBreakables.Require(this);
}

void PtPGameWorld::Init() {
  BattleWorld::Init();
  GirlInPrison()->Init();
  BonusLevelBreakables().Init();
  // Added last, so that the updater gets a cage that has already been through Init.
  _updater.Add(GirlInPrison());
}

void PtPGameWorld::ResetWorld() {
  BattleWorld::ResetWorld();
  if (Actors().pc) Actors().pc->AnimReady();
  for (NPCController* npc : Actors().npcs) {
    // Enemies on later platforms are left out; an ally is posed whatever its platform index.
    if (npc->isFriendly || npc->platformIndex == 0) npc->AnimReady();
  }
  GirlInPrison()->SetGirlTrackPrison(true);
  GirlInPrison()->ResetBreak();
  GirlInPrison()->SetPrisonYToMid();
  SelectHelp(HelpBalloon::Big);
}

void PtPGameWorld::SetBattleCameraFov(float fov) { FieldOfViewOf(VSCameraTransform()) = fov; }

Node& PtPGameWorld::MatchLens(Node& view) const {
  // The field of view is copied at each call, so a view fetched before SetBattleCameraFov keeps
  // the old value until it is fetched again.
  FieldOfViewOf(view.Require("Camera")) = FieldOfViewOf(VSCameraTransform());
  return view;
}

void PtPGameWorld::ChangePcWeaponAvatar(std::string_view start, std::string_view src, std::string_view end) {
  BattleWorld::ChangePcWeaponAvatar(start, src, end);
  for (NPCController* npc : Actors().npcs) {
    if (npc->isFriendly) Factory().ChangeWeaponAvatar(*npc, start, src, end);
  }
}

void PtPGameWorld::ChangePlayerWeaponAi(eMultiWeaponType weaponType) {
  if (Actors().pc) Factory().ChangeActorAiWeaponType(*Actors().pc, weaponType);
}

void PtPGameWorld::SetActiveActorNamePlate(bool pcActive, bool friendActive, bool enemyActive) {
  Fighters::ShowNamePlate(*Actors().pc, pcActive);
  for (NPCController* npc : Actors().npcs) Fighters::ShowNamePlate(*npc, npc->isFriendly ? friendActive : enemyActive);
}

}  // namespace App::Layer::Game
