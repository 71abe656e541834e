// The unseen objects that say where things stand on a ground.
#pragma once

#include "content/world/ground/GroundOutline.h"

namespace App::Content {

// How wide a wall is, and so how far apart its markers stand.
inline constexpr float kWallWidth = 1.2f;

// Adds "outline_wall", with two rows of walls between pillars for each pattern, and the fighters' "points", clear of
// them. On a round lawn the player starts near the rim, clear of the picture that is to be mown.
void AddMarkers(Node& ground, const GroundOutline& outline, bool isLawn);
// Fills a map's "GroundSpawnPositions": six places for items and gimmicks that lie on every shape of each size.
void BuildGroundSpawnPositions(Node& positions);

}  // namespace App::Content
