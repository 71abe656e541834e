/*
 * Replaces the real ground in tests with a shape simple enough to work out positions by hand.
 * Spawn calls end up in public lists that a test reads afterwards, and the list of items is one
 * that the test fills itself.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "actor/IGroundAccess.h"

namespace App::Layer::Game {

// A disc around the origin, with a smaller island beyond a gap. It only notes what is spawned on it.
class FakeGround : public IGroundAccess {
 public:
  static constexpr float kRadius = 5;
  static constexpr Vec3 kIsland{9, 0, 0};

  bool CheckOnGround(Vec3 pos) const override {
    // Height is ignored, so a fighter high above the disc still counts as on it. Along x the gap
    // runs from 5 to 8: the point (6, 0, 0) is 6 from the origin and 3 from the island's centre,
    // thus off both.
    return Length(Horizontal(pos)) <= kRadius || Length(Horizontal(pos) - kIsland) <= 1;
  }
  void SpawnItem(int point, eItem kind) override { spawnedItems.emplace_back(point, kind); }
  void SpawnGimmick(const std::string& name, int) override { spawnedGimmicks.push_back(name); }
  std::vector<Ref<Node>> GetSpawnedItemTransformsOnPlatform(bool) const override { return items; }
  int GetGroundSpawnPointLength() const override { return 6; }

  std::optional<std::string> GetGroundKey() const override { return {}; }
  std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(eOutlineWallPattern) override { return {}; }
  Vec3 GetCenterWorldPosition() const override { return kZero; }
  std::vector<Vec3> GetNpcActorSpawnPoints(int) const override { return {}; }
  Vec3 GetPcActorSpawnPoint() const override { return kZero; }

  std::vector<Ref<Node>> items;
  std::vector<std::pair<int, eItem>> spawnedItems;
  std::vector<std::string> spawnedGimmicks;
};

}  // namespace App::Layer::Game
