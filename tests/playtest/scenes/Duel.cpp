#include "playtest/scenes/Duel.h"

#include <fstream>

#include "content/fighters/Actors.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "foundation/remote/GameAnalyticsHelper.h"

using namespace App;
using namespace App::Layer::Game::Actor;

namespace {

// They are a remote switch, which the default preset leaves off.
void SwitchOnWeaponTypes() {
  const std::filesystem::path& folder = Runtime::Current().Options().configFolder;
  std::filesystem::create_directories(folder);
  if (!std::filesystem::exists(folder / "services.json")) {
    std::ofstream(folder / "services.json") << R"({"remote": {"Bouns_v1": "2"}})";
  }
  GameAnalyticsHelper::Init();
}

}  // namespace

Duel& Duel::AddTo(Node& parent) {
  SwitchOnWeaponTypes();
  Node& node = parent.AddChild("Duel");
  Build(node, "Actors", Content::BuildActors);
  return node.Add<Duel>();
}

ActorParam Duel::Player(eMultiWeaponType type) {
  return {.isSwing = true,
          .WeaponType = type,
          .avatar_name = "stickman_blue",
          .weapon_avater_name_start = "sf_blue_start",
          .weapon_avater_name_end = "sf_blue_end",
          .weapon_avater_name_src = "sf_blue_src"};
}

ActorParam Duel::Opponent() {
  return {.isSwing = true,
          .avatar_name = "stickman_red",
          .npc_isNotAutoChangeWeapon = true,
          .npc_isOverrideWeaponIndex = true,
          .npc_overrideWeaponIndex = 0};
}

WeaponShape Duel::Wave(float reach, int points) {
  WeaponShape shape;
  for (int i = 0; i < points; ++i) {
    const float along = 2.f * i / (points - 1) - 1;
    shape.pos_list.insert(shape.pos_list.end(), {reach * along, reach * 0.3f * std::sin(along * kPi)});
  }
  return shape;
}

void Duel::Spawn(const ActorParam& player, const std::vector<ActorParam>& opponents) {
  actors = Factory().ReCreate(player, opponents);
  hits.clear();
  const int count = static_cast<int>(opponents.size());
  for (int id = 0; id <= count; ++id) {
    BaseCharController& fighter = Fighter(id);
    _updater.Add(fighter);
    fighter.GetNode().SetActive(true);
    Ai(id).callback_app = [this](int victim, const std::string& report) { hits.push_back({victim, report}); };
    if (id == 0) {
      fighter.GetNode().SetPosition({0, 0, -2});
      actors.pc->Init();
    } else {
      fighter.GetNode().SetPosition(AngleAxis(22.f * (id - (count + 1) / 2.f), kUp) * Vec3{0, 0, 2.5f});
      fighter.TransformForRotation().SetLocalEuler({0, 180, 0});
      actors.npcs[id - 1]->Init(id, shapes);
    }
    fighter.Pause(true);
  }
}

void Duel::Fight(const WeaponShape& shape) {
  Ai().CreateWeapon(shape);
  for (int id = 0; id <= std::ssize(actors.npcs); ++id) {
    if (id > 0) {
      actors.npcs[id - 1]->state = NPCController::STATE::RUN;
      Ai(id).target = Fighter().GetNode();
    }
    if (id == 1) Ai().target = Fighter(id).GetNode();
    Fighter(id).Pause(false);
    Fighter(id).AnimInGame();
    Fighter(id).SetEnableMoveParticle(true);
    Fighter(id).SetCanEnableBarrierMode(true);
    Fighter(id).SetCanEnableSpeedUpMode(true);
  }
}

ActorFactory& Duel::Factory() const { return *GetNode().Require("Actors").Get<ActorFactory>(); }

BaseCharController& Duel::Fighter(int id) const {
  if (id == 0) return *actors.pc;
  return *actors.npcs.at(id - 1);
}

PtPAI_Target_MultiWeapon& Duel::PlatformAi(int id) const { return dynamic_cast<PtPAI_Target_MultiWeapon&>(Ai(id)); }
