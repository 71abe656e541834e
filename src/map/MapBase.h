#pragma once

#include <string>
#include <vector>

#include "foundation/update/ManagedUpdater.h"
#include "map/MapCallbacks.h"
#include "map/gimmick/MapGimmick.h"
#include "map/ground/GroundTemplates.h"
#include "map/ground/MapGroundSpawnPositions.h"
#include "map/item/MapItem.h"
#include "map/scenery/ScenerySet.h"

namespace App::Layer::Game {

// What the maps of both modes share: ground templates, skies and seas, items, gimmicks and the four callbacks.
// Its frame pass runs the gimmicks.
class MapBase : public ManagedMonoUpdater, public MapCallbacks {
 public:
  // Where the tutorial's two boosters lie.
  static constexpr int TutorialSpawnPoint1 = 0;
  static constexpr int TutorialSpawnPoint2 = 2;

  // Binds the scene, once.
  virtual void Init();
  void ManagedUpdate() override { _mapGimmick.Update(); }

  // Each shows the object of that name and hides the others; a name that matches nothing hides them all.
  void CreateSky(const std::string& key) { SelectSky(currentSkyKey = key); }
  void CreateSea(const std::string& key) { SelectSea(currentSeaKey = key); }
  // One sky and one sea stay built, as they are quickly built again.
  Node* SelectSky(const std::string& skyName) { return _skys.Select(skyName, ScenerySet::Others::Emptied); }
  Node* SelectSea(const std::string& seaName) { return _seas.Select(seaName, ScenerySet::Others::Emptied); }

  // Questions about a ground template. An unknown name asks the first one; without any, all is zero.
  GroundStyleData GetGroundStyle(const std::string& groundName) const;
  int GetNpcActorMaxSpawnPointLength(const std::string& groundName) const;
  int GetNpcActorMinSpawnPointLength(const std::string& groundName) const;
  int GetNpcActorOddSpawnPointLength(const std::string& groundName) const;
  int GetNpcActorEvenSpawnPointLength(const std::string& groundName) const;
  int GetGroundSpawnPointLength(eGroundSize groundSize) const { return _mapGroundSpawn.Count(groundSize); }

  // With `onlyActive`, those that have not been picked up.
  std::vector<Ref<Node>> GetSpawnedItemTransforms(bool onlyActive) const;
  void ClearItem() { _mapItem.Clear(); }

  static bool ContainsGimmickFunctions(const std::string& gimmickName);
  void ClearGimmick() { _mapGimmick.DestroyAllGimmick(); }
  // Forgets the contacts that have not been asked about yet.
  void ClearAllLog() { _mapGimmick.ClearAllLog(); }

  std::string currentSkyKey;
  std::string currentSeaKey;

 protected:
  static constexpr const char* kGroundPath = "MapBG/Ground";
  static constexpr const char* kSkyPath = "MapBG/Sky";
  static constexpr const char* kSeaPath = "MapBG/Sea";
  static constexpr const char* kItemsPath = "MapBG/Items";
  static constexpr const char* kGimmickPath = "MapBG/Gimmick";
  static constexpr const char* kSpawnPositionsPath = "MapBG/GroundSpawnPositions";

  // A ground's answer to one of its questions, or the zero value when there is no ground.
  template <class Result, class... Parameters>
  static Result Ask(const Ground* ground, Result (Ground::*question)(Parameters...) const, Parameters... arguments) {
    return ground ? (ground->*question)(arguments...) : Result{};
  }

  GroundTemplates _groundTemplates;
  ScenerySet _skys;
  ScenerySet _seas;
  MapItem _mapItem{*this};
  MapGimmick _mapGimmick{*this};
  MapGroundSpawnPositions _mapGroundSpawn;
};

}  // namespace App::Layer::Game
