/*
 * Picks the style word out of a map part's name; words other than the two known ones give None.
 */
#include "map/ground/MapStyleUtil.h"

#include <algorithm>

namespace App::Layer::Game::MapStyleUtil {

eMapStyleType ParseMapPartsName(const std::string& mapPartsName) {
  // npos is the largest size_t, so the minimum is the earlier match, and npos only when both are
  // absent.
  const size_t prefix = std::min(mapPartsName.find("ground_"), mapPartsName.find("bg_"));
  if (prefix == std::string::npos) return eMapStyleType::None;

  // In "ground_city_01" start is 7 and the next underscore is at 11, which leaves "city".
  const size_t start = mapPartsName.find('_', prefix) + 1;
  const std::string style = mapPartsName.substr(start, mapPartsName.find('_', start) - start);
  if (style == "city") return eMapStyleType::City;
  return style == "desert" ? eMapStyleType::Desert : eMapStyleType::None;
}

}  // namespace App::Layer::Game::MapStyleUtil
