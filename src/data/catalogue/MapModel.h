#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace App::Layer::Game::Data {

class Tables;

// One arena map.
struct MapData {
  std::string mapKey;
  std::string groundKey;
  std::string skyKey;
  std::string seaKey;
  // The strength of its opponents and of its boss, relative to the player's at the start of the cup.
  float powered = 1;
  float bossPowered = 1;
  // Two cups in a row avoid sharing all three.
  std::string groundColorKey;
  std::string skyColorKey;
  std::string seaColorKey;
  // The icon key of a cup that is played on it.
  std::string spName;
};

class MapModel {
 public:
  static constexpr std::string_view DataPath = "settings/MapList";

  // Every row, in file order.
  std::vector<MapData> MapDataDef;

  void Init(Tables& tables);
  // The last row of that key, or null.
  const MapData* GetMap(std::string_view mapKey) const;
};

}  // namespace App::Layer::Game::Data
