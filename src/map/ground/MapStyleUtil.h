#pragma once

#include <string>

#include "data/ground/GroundTypes.h"

namespace App::Layer::Game::MapStyleUtil {

// Reads the word after "ground_" or "bg_" in the name of a map part.
eMapStyleType ParseMapPartsName(const std::string& mapPartsName);

}  // namespace App::Layer::Game::MapStyleUtil
