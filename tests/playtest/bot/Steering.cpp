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
constexpr float kArrival = 0.3f;
// In weapon lengths: only a tip lands a critical hit, so nearer than this is too near.
constexpr float kTooNear = 0.8f;
constexpr float kTooFar = 1.25f;
// The slide of a critical hit, and the share of it that a person wants to have ground for behind them.
constexpr float kCriticalSlide = 3;
constexpr float kSafeSlide = 2;
constexpr float kRoomStep = 0.25f;
// A difference in distance from the world's origin too small to tell which way a hit will drive two fighters.
constexpr float kCloseCall = 0.4f;
// Nearer than this, bodies get in each other's way; within an opponent's spinning weapon, nobody can walk nearer.
constexpr float kElbowRoom = 0.7f;
constexpr float kBlockedWithin = 1.25f;
// How much the rim and the crowd weigh against the push, and the number of ways considered in getting out.
constexpr float kRimWeight = 4;
constexpr float kCrowdWeight = 4;
constexpr int kHeadings = 16;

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

// How far one can walk from `from` along `way` before the ground ends, up to `enough`.
float Room(const IGroundAccess& ground, Vec3 from, Vec3 way, float enough) {
  float room = 0;
  while (room < enough && ground.CheckOnGround(from + way * (room + kRoomStep))) room += kRoomStep;
  return room;
}

// Where the opponent is at the tip of the weapon and farther from the world's origin than the player.
Vec3 InnerSide(Vec3 opponent, float reach) {
  return opponent - (SqrLength(opponent) > 0 ? Normalized(opponent) : kForward) * reach;
}

// A hit drives two fighters apart along the attacker's line through the world's origin: the one nearer to the origin
// towards it, the other away. This is how far the opponent's hits may drive the player from `place` before the ground
// ends; where the two are about as far out, either way may come.
float PushRoom(const IGroundAccess& ground, Vec3 place, Vec3 opponent) {
  const Vec3 away = SqrLength(opponent) > 0 ? Normalized(opponent) : kForward;
  const float nearer = Length(opponent) - Length(place);
  const float inwards = nearer > -kCloseCall ? Room(ground, place, -away, kCriticalSlide) : kCriticalSlide;
  const float outwards = nearer < kCloseCall ? Room(ground, place, away, kCriticalSlide) : kCriticalSlide;
  return std::min(inwards, outwards);
}

// The less, the safer a place: clear of the rim, with ground behind it in the way that the opponent would drive the
// player, and out of the crowd, whose bodies would block the way.
float Worry(const Situation& now, Vec3 place, Vec3 opponent, const std::vector<Vec3>& opponents) {
  const Vec3 center = Horizontal(now.ground.GetCenterWorldPosition());
  const Vec3 outwards = SqrLength(place - center) > 0 ? Normalized(place - center) : kForward;
  float worry = kCriticalSlide - PushRoom(now.ground, place, opponent);
  for (float turn : {0.f, 45.f, -45.f}) {
    worry += kRimWeight * (kRimMargin - Room(now.ground, place, AngleAxis(turn, kUp) * outwards, kRimMargin));
  }
  for (Vec3 other : opponents) worry += kCrowdWeight * std::max(0.f, kElbowRoom - Distance(place, other));
  return worry;
}

// What is left of a step when the opponents' weapons are in the way.
Vec3 Unblocked(Vec3 from, Vec3 way, const std::vector<Vec3>& opponents) {
  for (Vec3 other : opponents) {
    if (Distance(other, from) > kBlockedWithin) continue;
    const Vec3 towards = Normalized(other - from);
    way -= towards * std::max(Dot(way, towards), 0.f);
  }
  return way;
}

// Makes for the side of the opponent nearer to the origin, from which the hits drive the player to safety, round the
// opponent if need be: the step that leaves the player least worried and nearest to it.
Vec3 Escape(const Situation& now, Vec3 opponent, const std::vector<Vec3>& opponents, float reach) {
  const Vec3 inside = InnerSide(opponent, reach);
  const Vec3 goal = now.ground.CheckOnGround(inside) ? inside : Horizontal(now.ground.GetCenterWorldPosition());
  const auto worry = [&](Vec3 place) { return Worry(now, place, opponent, opponents) + Distance(place, goal); };

  Vec3 best = kZero;
  float leastWorry = worry(now.player);
  for (int heading = 0; heading < kHeadings; ++heading) {
    const Vec3 way = AngleAxis(360.f * heading / kHeadings, kUp) * kForward;
    const Vec3 place = now.player + Unblocked(now.player, way, opponents) * kLookAhead;
    if (!now.ground.CheckOnGround(place)) continue;
    if (const float placeWorry = worry(place); placeWorry < leastWorry) {
      leastWorry = placeWorry;
      best = way;
    }
  }
  return best;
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

// Keeps the nearest opponent at the tip of the weapon, from the side where the hits drive the opponent, not the player,
// towards the rim, and gets away from the rim round the opponent when that has gone wrong.
Vec3 Fight(const Situation& now, const std::vector<Vec3>& opponents, float reach) {
  const Vec3 opponent = *Nearest(opponents, now.player);
  const Vec3 center = Horizontal(now.ground.GetCenterWorldPosition());
  const bool opponentIsOutside = SqrLength(opponent - center) > SqrLength(now.player - center);
  if (IsNearRim(now) && !opponentIsOutside) return Escape(now, opponent, opponents, reach);

  const auto item = Nearest(PlacesOf(now.ground.GetSpawnedItemTransformsOnPlatform(true)), now.player);
  if (item && Distance(*item, now.player) < kItemDetour) return Towards(now, *item);

  // From afar it makes for that side, unless the side itself lies too near the rim.
  const float distance = Distance(opponent, now.player);
  if (distance > reach * kTooFar) {
    const Vec3 inside = InnerSide(opponent, reach);
    const bool isSafe = now.ground.CheckOnGround(inside) && PushRoom(now.ground, inside, opponent) >= kSafeSlide;
    return Towards(now, isSafe && Distance(inside, now.player) > kArrival ? inside : opponent);
  }
  if (distance > reach * kTooNear) return kZero;
  return Towards(now, opponentIsOutside ? 2.f * now.player - opponent : center);
}

}  // namespace

Vec3 Direction(SceneLayer& layer) {
  BattleWorld& world = layer.World();
  const int platform = layer.Battle().PlatformIndex();
  const Actor::PCController& player = *world.Actors().pc;
  const Situation now{Horizontal(player.GetNode().Position()), world.GroundAt(platform)};
  if (const std::vector<Vec3> opponents = Opponents(world, platform); !opponents.empty()) {
    return Fight(now, opponents, player.AITarget()->WeaponSet().First().Reach());
  }

  // A mowing level, which cannot be left: the hamburger first, then the nearest plant.
  std::optional<Vec3> goal = Nearest(PlacesOf(world.AnyMap().GetSpawnedItemTransforms(true)), now.player);
  if (!goal) goal = Nearest(Plants(world), now.player);
  return goal ? Normalized(*goal - now.player) : kZero;
}

}  // namespace Steering
