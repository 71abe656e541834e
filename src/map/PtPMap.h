#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/IGroundAccess.h"
#include "data/level/LevelData.h"
#include "map/MapBase.h"
#include "map/scenery/PtPMapBackGround.h"

namespace App::Layer::Game {

// The platform mode's map: a chain of platforms, each a copy of a ground template, under one background.
// Questions about a platform that does not exist are answered with zero, nothing or false.
class PtPMap : public MapBase, public LevelData::IMapDataAccess {
 public:
  // Platforms stand this far apart along z, and every second one this far aside.
  static constexpr float kPlatformSpacing = 15;
  static constexpr float kPlatformSidestep = -3.5f;

  PtPMap();
  ~PtPMap() override;
  void Init() override;

  // Builds one platform for each name, after DestroyAllGrounds. An unknown name gives the first template.
  // A handle lives as long as the map and always answers for whatever platform has its index now.
  const std::vector<Ref<IGroundAccess>>& CreateGround(const std::vector<std::string>& groundNames);
  void DestroyAllGrounds();
  // Throws std::out_of_range.
  IGroundAccess& GetGroundAccess(int groundIndex) const { return *_groundAccesses.at(groundIndex); }
  const std::vector<Ref<IGroundAccess>>& GetAllGroundAccess() const { return _groundAccesses; }

  using MapBase::GetGroundStyle;
  GroundStyleData GetGroundStyle(int groundIndex) const;
  std::optional<std::string> GetGroundKey(int groundIndex) const;
  Vec3 GetCenterWorldPosition(int groundIndex) const;
  Vec3 GetPcActorSpawnPoint(int groundIndex) const;
  std::vector<Vec3> GetNpcActorSpawnPoints(int groundIndex, int actorCount) const;
  bool CheckOnGround(int groundIndex, Vec3 pos) const;

  // A spawn point that does not exist stands for the world origin. Items keep their template's orientation.
  void SpawnItem(int groundIndex, int index, eItem itemType, bool enableSpawnAnimation);
  void SpawnItem(eItem itemType, Vec3 worldPos, bool enableSpawnAnimation, int groundIndex = MapItem::kNoPlatform);
  // A negative index means every item.
  std::vector<Ref<Node>> GetSpawnedItemTransformsOnPlatform(int groundIndex, bool onlyActive) const;
  using MapBase::ClearItem;
  void ClearItem(int platformIndex) { _mapItem.Clear(platformIndex); }

  // Null when there is no such template.
  Gimmick* SpawnGimmick(const std::string& gimmickName, int groundIndex, int spawnPointIndex);
  Gimmick* SpawnGimmick(const std::string& gimmickName, Vec3 worldPos, Quat worldRotation);
  std::vector<Ref<Gimmick>> SpawnGroundOutlineGimmick(int groundIndex, eOutlineWallPattern pattern);

  // A name that matches nothing, such as the empty one, hides every background.
  void SelectBg(const std::string& bgName) { _mapBackGround.SelectBg(bgName); }
  void SelectBg(const std::string& styleName, eMapColor color) { SelectBg(FindBgName(styleName, color)); }
  std::string FindBgName(const std::string& styleName, eMapColor color) const;

  std::vector<BgInfo> FindBgInfos(std::string_view styleName) const override;
  std::string FindSkyNameFromColor(std::string_view skyColor) const override;
  std::string FindSeaNameFromColor(std::string_view seaColor) const override;

 private:
  static constexpr const char* kBackgroundPath = "MapBG/BG";

  class GroundAccess;

  std::unique_ptr<Ground> CreatePlatform(const std::string& groundName, int groundIndex) const;
  const Ground* Platform(int groundIndex) const;
  SpawnPose SpawnPointOf(int groundIndex, int index);

  PtPMapBackGround _mapBackGround;
  std::vector<std::unique_ptr<Ground>> _createdGrounds;  // null where there was no template
  std::vector<std::unique_ptr<GroundAccess>> _handles;   // every one ever handed out
  std::vector<Ref<IGroundAccess>> _groundAccesses;
};

}  // namespace App::Layer::Game
