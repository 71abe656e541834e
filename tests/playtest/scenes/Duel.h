#pragma once

#include <string>
#include <vector>

#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "actor/factory/ActorFactory.h"

// Fighters on an endless floor, with no battle around them: nobody is knocked out, and everybody goes for the player,
// who goes for the first opponent.
class Duel : public App::ManagedUpdaterRoot {
 public:
  using ActorParam = App::Layer::Game::Actor::ActorParam;
  using WeaponShape = App::Layer::Game::Actor::WeaponShape;

  struct Hit {
    int victim = 0;  // its weapon id
    std::string report;

    bool operator==(const Hit&) const = default;
  };

  static Duel& AddTo(Engine::Node& parent);
  // A platform fighter in the player's colours, and an opponent that keeps the first shape of the table.
  static ActorParam Player(App::eMultiWeaponType type = App::eMultiWeaponType::RightRotate);
  static ActorParam Opponent();
  // An S of so many points, from x = -reach to x = reach.
  static WeaponShape Wave(float reach = 0.75f, int points = 60);

  // The player stands at z = -2 and the opponents on an arc across from it, all unarmed and paused.
  void Spawn(const ActorParam& player, const std::vector<ActorParam>& opponents = {});
  // Arms the player and sets everybody going.
  void Fight(const WeaponShape& shape = Wave());

  App::Layer::Game::Actor::ActorFactory& Factory() const;
  // Of fighter 0, the player, or of the opponent with that weapon id.
  App::Layer::Game::Actor::BaseCharController& Fighter(int id = 0) const;
  App::Layer::Game::Actor::AI_Target& Ai(int id = 0) const { return *Fighter(id).AITarget(); }
  App::Layer::Game::Actor::PtPAI_Target_MultiWeapon& PlatformAi(int id = 0) const;

  App::Layer::Game::Actor::WorldActorRef actors;
  App::Layer::Game::Actor::ENEMY_WEAPON shapes{{Wave(0.7f, 52)}};
  std::vector<Hit> hits;
};
