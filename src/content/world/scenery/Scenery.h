// What lies round and below the islands. Every sky and background brings its own Environment.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Hidden children, built when first shown. Any sky goes with any sea.
void AddSkies(Node& parent);
void AddSeas(Node& parent);

// The platform mode's backgrounds.
void BuildCityByDay(Node& root);
void BuildCityByNight(Node& root);
void BuildSummerForest(Node& root);
void BuildAutumnForest(Node& root);
void BuildMesas(Node& root);
void BuildPyramids(Node& root);
void BuildGlacier(Node& root);
void BuildLavaField(Node& root);
void BuildAshField(Node& root);
void BuildGarden(Node& root);

}  // namespace App::Content
