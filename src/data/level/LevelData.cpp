/*
 * Turns a level design into a LevelData in which ground, sea, sky and background are settled by
 * name. BuildLevelData finds the design for a total level, picks a background through
 * IMapDataAccess and lets that choice colour the ground names of the platforms.
 * CastToBonusBreakableData can then strip a finished level down for mowing, and GetGroundNames
 * lists the grounds that a level uses.
 */
#include "data/level/LevelData.h"

#include <algorithm>

#include "data/ground/GroundUtil.h"
#include "data/level/MultiPlatformLevelDesignModel.h"
#include "foundation/util/Text.h"

namespace App {
namespace {

using Layer::Game::Data::MultiPlatformLevelDesign;

// The style's background in the design's colour, or else its first.
std::optional<BgInfo> FindBgInfo(const LevelData::IMapDataAccess& map, const MultiPlatformLevelDesign& design) {
  const std::vector<BgInfo> backgrounds = map.FindBgInfos(design.MapStyle);
  if (backgrounds.empty()) return std::nullopt;
  const auto found = std::ranges::find(backgrounds, design.MapColor, &BgInfo::Color);
  // The early return above guarantees at least one entry, so front() is valid.
  return found != backgrounds.end() ? *found : backgrounds.front();
}

std::vector<LevelData::PlatformData> BuildPlatforms(const MultiPlatformLevelDesign& design,
                                                    const std::optional<BgInfo>& background) {
  // The grounds follow the colour of the background that was found, not the colour of the design.
  // If a red design falls back to a blue background, its grounds are named for blue. The design's
  // own colour counts only when the style has no background at all.
  const BgInfo look = background.value_or(BgInfo{.Color = design.MapColor});
  std::vector<LevelData::PlatformData> platforms;
  for (const MultiPlatformLevelDesign::Platform& platform : design.Platforms) {
    platforms.push_back({
        .GroundName = GroundUtil::BuildGroundName(platform.Shape, look.Color, /*pattern=*/{}, platform.Size,
                                                  look.StyleName, /*isBoss=*/false),
        .Enemies = platform.Enemies,
        .Gimmicks = platform.Gimmicks,
        .OutlineWallPattern = platform.OutlineWallPattern,
    });
  }
  return platforms;
}

}  // namespace

std::optional<LevelData> LevelData::BuildLevelData(
    int totalLevel, const Layer::Game::Data::MultiPlatformLevelDesignModel& levelDesignModel,
    const IMapDataAccess& mapDataAccess) {
  const MultiPlatformLevelDesign* design = levelDesignModel.TryGetDesign(totalLevel);
  if (!design) return std::nullopt;

  // Looked up once, so that the level's BgInfo and its ground names rest on the same choice.
  const std::optional<App::BgInfo> background = FindBgInfo(mapDataAccess, *design);
  return LevelData{
      .Level = totalLevel,
      .DataLevel = design->Level,
      .AreaId = design->AreaId,
      .SeaName = mapDataAccess.FindSeaNameFromColor(design->SeaColor),
      .SkyName = mapDataAccess.FindSkyNameFromColor(design->SkyColor),
      .IsKey = design->KeyGet,
      .BgInfo = background,
      .BonusLevelBreakableName = design->BonusLevelBreakableName,
      .IsBonusLevelBreakable = !IsBlank(design->BonusLevelBreakableName),
      .PlatformDataArray = BuildPlatforms(*design, background),
      .StartAllyCount = design->AllyCount,
  };
}

LevelData LevelData::CastToBonusBreakableData(LevelData levelData) {
  if (!levelData.IsBonusLevelBreakable) return levelData;
  // Cuts three platforms to one, and would give an empty list a default platform, so front() is
  // valid either way.
  levelData.PlatformDataArray.resize(1);
  levelData.PlatformDataArray.front().Enemies.clear();
  levelData.StartAllyCount = 0;
  return levelData;
}

std::vector<std::string> LevelDataUtil::GetGroundNames(const LevelData& data) {
  std::vector<std::string> names;
  for (const LevelData::PlatformData& platform : data.PlatformDataArray) names.push_back(platform.GroundName);
  return names;
}

}  // namespace App
