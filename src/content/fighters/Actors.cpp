/*
 * Builds the fighter templates and the weapons they carry, out of colliders, controllers, AI and
 * effects. The templates and skin resources sit under inactive nodes, beside the ActorFactory and
 * its pool. Armed weapons start as display weapons and then gain colliders, so both kinds have the
 * same child nodes.
 */
#include "content/fighters/Actors.h"

#include "actor/ai/AI_Target_MultiWeapon.h"
#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "actor/factory/ActorFactory.h"
#include "content/fighters/FighterEffects.h"
#include "content/fighters/FighterPlates.h"
#include "content/fighters/Resources.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "foundation/scene/Layers.h"

namespace App::Content {
namespace {

using namespace Layer::Game::Actor;

constexpr float kFighterHeight = 1;
constexpr float kWeaponHeight = 0.45f;
constexpr float kBodyRadius = 0.2f;
constexpr float kPieceRadius = 0.04f;
constexpr float kTipRadius = 0.06f;

// From the ground to head height, wherever the node is, so that fighters of different sizes still meet.
void AddPost(Node& node, float radius, float nodeHeight) {
  // The capsule is centred half a fighter above the ground, less the node's own height. For a
  // weapon at 0.45 the centre is at 0.05, so it spans -0.45 to 0.55 locally, which is 0 to 1 in
  // the fighter.
  node.Add<Collider>().SetCapsule(radius, kFighterHeight, {0, kFighterHeight / 2 - nodeHeight, 0});
}

// The display weapon comes first, since it makes the three children required here.
void BuildArmedWeapon(Node& weapon) {
  BuildDisplayWeapon(weapon.SetLocalPosition({0, kWeaponHeight, 0}));
  AddPost(weapon.Require("start"), kTipRadius, kWeaponHeight);
  AddPost(weapon.Require("end"), kTipRadius, kWeaponHeight);
  AddPost(weapon.Require("src"), kPieceRadius, kWeaponHeight);
}

void BuildTurningPart(Node& root, int sideLayer) {
  // A root on the default layer belongs to the open world and takes its side's layer. On any other
  // layer it is on a small stage and keeps that one.
  const int layer = root.Layer() == Layers::Default ? sideLayer : root.Layer();
  Node& body = root.AddChild("body").SetLayer(layer);
  body.Add<BodyBlock>();
  AddPost(body, kBodyRadius, 0);
  BuildArmedWeapon(root.AddChild("weapon").SetLayer(layer));

  // Stands in front of the fighter and looks back at it. Tilted down 15 degrees over 2.6 units,
  // its view drops about 0.7 and meets the fighter at about 0.7 high.
  Node& camera = root.AddChild("Camera").SetActive(false).SetLocalPosition({0, 1.4f, 2.6f}).SetLocalEuler({15, 180, 0});
  camera.Add<Camera>().cullingMask = Layers::kWorldMask;
}

// An arena fighter and its platform twin.
template <class Controller>
void AddTemplates(Node& templates, const std::string& name, int sideLayer) {
  // The order matters: AddFighterEffects requires the "root" child, so the turning part is built
  // before it.
  const auto addFighter = [&](std::string fighterName) -> Node& {
    Node& fighter = templates.AddChild(std::move(fighterName)).SetActive(false);
    fighter.Add<Controller>();
    fighter.Add<ColliderGroup>();
    fighter.Add<BlobShadow>();
    BuildTurningPart(fighter.AddChild("root"), sideLayer);
    AddFighterEffects(fighter);
    AddNamePlate(fighter);
    return fighter;
  };
  addFighter(name).template Add<AI_Target_MultiWeapon>();
  // The twin has the same controller and parts, and differs in its AI and its gauge for being
  // down.
  Node& swing = addFighter(name + "_swing");
  swing.Add<PtPAI_Target_MultiWeapon>();
  AddDownGauge(swing, sideLayer == Layers::PcActorBodyOrWeapon);
}

}  // namespace

// The factory's node stays active, while the templates beneath it are held inactive as a group as
// well as one by one.
void BuildActors(Node& actors) {
  actors.Add<ActorFactory>();
  actors.AddChild("pool");
  Node& templates = actors.AddChild("ActorResource").SetActive(false);
  AddTemplates<PCController>(templates, "pc_wrap", Layers::PcActorBodyOrWeapon);
  AddTemplates<NPCController>(templates, "npc_wrap", Layers::NpcActorBodyOrWeapon);
  BuildAvatarResource(actors.AddChild("AvatarResource").SetActive(false));
  BuildWeaponResource(actors.AddChild("WeaponResource").SetActive(false));
}

// Adds no colliders, so a weapon built by this alone has nothing to hit with.
void BuildDisplayWeapon(Node& weapon) {
  weapon.Add<PCWeapon>();
  weapon.AddChild("start").SetActive(false).Add<WeaponAttack>();
  weapon.AddChild("end").SetActive(false).Add<WeaponAttack>();
  weapon.AddChild("src").SetActive(false).Add<WeaponBlock>();
}

void BuildWeaponStand(Node& stand) {
  BuildDisplayWeapon(stand.AddChild("weapon"));
  BuildWeaponResource(stand.AddChild("Resource").SetActive(false).AddChild("WeaponResource"));
}

}  // namespace App::Content
