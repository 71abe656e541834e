#include "playtest/bot/Steering.h"

#include <algorithm>
#include <optional>

#include "layer/SceneLayer.h"
#include "layer/world/BattleWorld.h"
#include "map/MapBase.h"
#include "map/breakable/BonusLevelBreakables.h"

using namespace Engine;
using namespace App::Layer::Game;

namespace Steering {
namespace {

constexpr float kRimMargin = 1.1f;
constexpr float kLookAhead = 0.6f;
constexpr float kItemDetour = 1.5f;
// In weapon lengths: only a tip lands a critical hit, so nearer than this is too near.
constexpr float kTooNear = 0.8f;
constexpr float kTooFar = 1.25f;

struct Situation {
  Vec3 player;
  const IGroundAccess& ground;
};

std::optional<Vec3> Nearest(const std::vector<Vec3>& places, Vec3 from) {
  if (places.empty()) return std::nullopt;
  return std::ranges::min(places, {}, [from](Vec3 place) { return SqrLength(place - from); });
}

template <class Nodes>
std::vector<Vec3> PlacesOf(const Nodes& nodes) {
  std::vector<Vec3> places;
  for (const auto& node : nodes) places.push_back(Horizontal(node->Position()));
  return places;
}

std::vector<Vec3> Opponents(BattleWorld& world, int platform) {
  std::vector<Vec3> places;
  for (const NpcLiveInfo& info : world.NpcLiveInfos()) {
    if (info.isLive && info.IsEnemyOnPlatform(platform)) places.push_back(Horizontal(info.npc->GetNode().Position()));
  }
  return places;
}

std::vector<Vec3> Plants(const BattleWorld& world) {
  std::vector<Vec3> places;
  const Node* field = world.GetNode().Find("BonusBreakables/src");
  if (!field) return places;
  for (const Node* node : field->Children()) {
    const auto* plant = node->Get<BonusLevelBreakable::BonusLevelBreakableObject>();
    if (plant && !plant->IsBroken()) places.push_back(Horizontal(node->Position()));
  }
  return places;
}

bool IsNearRim(const Situation& now) {
  for (float yaw = 0; yaw < 360; yaw += 45) {
    if (!now.ground.CheckOnGround(now.player + AngleAxis(yaw, kUp) * kForward * kRimMargin)) return true;
  }
  return false;
}

// Bends the way round a bay in the ground.
Vec3 Towards(const Situation& now, Vec3 goal) {
  const Vec3 straight = Normalized(goal - now.player);
  for (float turn : {0.f, 35.f, -35.f, 70.f, -70.f, 105.f, -105.f}) {
    const Vec3 way = AngleAxis(turn, kUp) * straight;
    if (now.ground.CheckOnGround(now.player + way * kLookAhead)) return way;
  }
  return kZero;
}

// Keeps the nearest opponent at the tip of the weapon, and gives up the chase at the rim.
Vec3 Fight(const Situation& now, Vec3 opponent, float reach) {
  const Vec3 center = Horizontal(now.ground.GetCenterWorldPosition());
  const bool opponentIsOutside = SqrLength(opponent - center) > SqrLength(now.player - center);
  if (IsNearRim(now) && !opponentIsOutside) return Towards(now, center);

  const auto item = Nearest(PlacesOf(now.ground.GetSpawnedItemTransformsOnPlatform(true)), now.player);
  if (item && Distance(*item, now.player) < kItemDetour) return Towards(now, *item);

  const float distance = Distance(opponent, now.player);
  if (distance > reach * kTooFar) return Towards(now, opponent);
  if (distance > reach * kTooNear) return kZero;
  return Towards(now, opponentIsOutside ? 2.f * now.player - opponent : center);
}

}  // namespace

Vec3 Direction(SceneLayer& layer) {
  BattleWorld& world = layer.World();
  const int platform = layer.Battle().PlatformIndex();
  const Actor::PCController& player = *world.Actors().pc;
  const Situation now{Horizontal(player.GetNode().Position()), world.GroundAt(platform)};
  if (const auto opponent = Nearest(Opponents(world, platform), now.player)) {
    return Fight(now, *opponent, player.AITarget()->WeaponSet().First().Reach());
  }

  // A mowing level, which cannot be left: the hamburger first, then the nearest plant.
  std::optional<Vec3> goal = Nearest(PlacesOf(world.AnyMap().GetSpawnedItemTransforms(true)), now.player);
  if (!goal) goal = Nearest(Plants(world), now.player);
  return goal ? Normalized(*goal - now.player) : kZero;
}

}  // namespace Steering
