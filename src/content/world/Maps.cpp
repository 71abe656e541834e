/*
 * Puts together the node trees of the arena map and the platform map. Both get skies, seas, items,
 * gimmicks and spawn positions, and they differ in their grounds and backgrounds. The arena takes
 * plain grounds in several patterns and the boss grounds, while the platform map adds a background
 * and a styled ground for each row of kBackgrounds.
 */
#include "content/world/Maps.h"

#include "content/world/Gimmicks.h"
#include "content/world/Items.h"
#include "content/world/ground/GroundMarkers.h"
#include "content/world/ground/Grounds.h"
#include "content/world/scenery/Scenery.h"
#include "data/ground/GroundUtil.h"
#include "foundation/scene/LazyContent.h"
#include "map/Map.h"
#include "map/PtPMap.h"

namespace App::Content {
namespace {

struct Background {
  std::string_view style;
  eMapColor color;
  void (*build)(Node& root);
};

using enum eMapColor;
// The style and the colour together make the name of the background's node, so no pair may appear
// twice.
constexpr Background kBackgrounds[] = {
    {"city", gray, BuildCityByDay},        {"city", blue, BuildCityByNight}, {"forest", green, BuildSummerForest},
    {"forest", orange, BuildAutumnForest}, {"desert", brown, BuildMesas},    {"desert", yelow, BuildPyramids},
    {"glacier", blue, BuildGlacier},       {"volcano", red, BuildLavaField}, {"volcano", gray, BuildAshField},
    {"bonus", green, BuildGarden},
};

constexpr std::string_view kArenaPatterns[] = {"cheker01", "stripe01", "dot01", "ring01"};

void AddSkiesAndSeas(Node& parent) {
  AddSkies(parent.AddChild("Sky"));
  AddSeas(parent.AddChild("Sea"));
}

void AddProps(Node& parent) {
  BuildItems(parent.AddChild("Items"));
  BuildGimmicks(parent.AddChild("Gimmick"));
  BuildGroundSpawnPositions(parent.AddChild("GroundSpawnPositions"));
}

}  // namespace

// Kept apart from BuildArenaMap so that the scenery can be had without the Map component, the
// items and the gimmicks.
void BuildArenaScenery(Node& parent) {
  AddSkiesAndSeas(parent);
  Node& grounds = parent.AddChild("Ground");
  for (std::string_view pattern : kArenaPatterns) AddPlainGrounds(grounds, pattern);
  AddBossGrounds(grounds);
}

void BuildArenaMap(Node& map) {
  map.Add<Layer::Game::Map>();
  Node& parts = map.AddChild("MapBG");
  BuildArenaScenery(parts);
  AddProps(parts);
}

void BuildPlatformMap(Node& map) {
  map.Add<Layer::Game::PtPMap>();
  Node& parts = map.AddChild("MapBG");
  AddSkiesAndSeas(parts);
  AddProps(parts);

  Node& grounds = parts.AddChild("Ground");
  Node& backgrounds = parts.AddChild("BG");
  AddPlainGrounds(grounds);
  for (const auto& [style, color, build] : kBackgrounds) {
    // `build` is handed over uncalled, so listing a background here does not build its scenery
    // yet.
    LazyContent::AddChild(backgrounds, fmt::format("bg_{}_{}", style, GroundUtil::ColorToStr(color, false)), build);
    AddStyledGrounds(grounds, style, color);
  }
}

}  // namespace App::Content
