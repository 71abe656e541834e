/*
 * Adapts a single map to the interface that battles use for worlds with several platforms. Ground
 * calls pass through one wrapper, which asks the map anew each time and so keeps working after the
 * ground is replaced. Features that this mode lacks are answered with an empty body or null.
 */
#pragma once

#include "data/ground/GroundUtil.h"
#include "layer/world/BattleWorld.h"
#include "map/Map.h"

namespace App::Layer::Game {

// The arena's world: one ground, centred on the origin.
class GameWorld : public BattleWorld {
 public:
  Game::Map& Map() const { return _objMap.Require(this); }
  Node& WinnerCameraTransform() const { return _objWinnerCameraTransform.Require(this); }
  // Follows whichever ground the map shows.
  IGroundAccess& GroundAccess() { return _groundAccessWrap; }

  // The index is ignored because there is one ground, so each index gives the same access.
  IGroundAccess& GroundAt(int /*platformIndex*/) override { return _groundAccessWrap; }
  void SetActiveActorNamePlate(bool, bool, bool) override {}
  // Callers must expect null here, since the arena has no such object.
  Game::GirlInPrison* GirlInPrison() const override { return nullptr; }
  int PlatformLength() const override { return 1; }

 private:
  ObjectItem<Game::Map> _objMap{"Map"};
  ObjectItem<Node> _objWinnerCameraTransform{"GameEnv/WinView"};

  class GroundAccessWrap : public IGroundAccess {
   public:
    explicit GroundAccessWrap(const GameWorld& world) : _world(world) {}

    std::optional<std::string> GetGroundKey() const override { return map().currentGroundKey; }
    void SpawnItem(int spawnIndex, eItem itemType) override { map().SpawnItem(Size(), spawnIndex, itemType); }
    void SpawnGimmick(const std::string& name, int pointIndex) override {
      map().SpawnGimmick(name, Size(), pointIndex);
    }
    std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(eOutlineWallPattern pattern) override {
      return map().SpawnGroundOutlineGimmick(map().currentGroundKey, pattern);
    }
    bool CheckOnGround(Vec3 pos) const override { return map().CheckOnGround(pos); }
    // Holds because the ground is centred on the origin; a ground placed elsewhere would need a
    // real position.
    Vec3 GetCenterWorldPosition() const override { return kZero; }
    std::vector<Vec3> GetNpcActorSpawnPoints(int count) const override { return map().GetNpcActorSpawnPoints(count); }
    Vec3 GetPcActorSpawnPoint() const override { return map().GetPcActorSpawnPoint(); }
    int GetGroundSpawnPointLength() const override { return map().GetGroundSpawnPointLength(Size()); }
    std::vector<Ref<Node>> GetSpawnedItemTransformsOnPlatform(bool onlyActive) const override {
      return map().GetSpawnedItemTransforms(onlyActive);
    }

   private:
    Game::Map& map() const { return _world.Map(); }
    // Parsed from the current key on each call instead of being stored, so item and gimmick points
    // match the ground shown now. A ground must therefore have been created first.
    eGroundSize Size() const { return GroundUtil::ParseStyleFromGroundName(map().currentGroundKey).size; }

    const GameWorld& _world;
  };

  // Refers back to the world that contains it, so it must not be used after that world is gone.
  GroundAccessWrap _groundAccessWrap{*this};
};

}  // namespace App::Layer::Game
