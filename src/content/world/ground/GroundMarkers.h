// The unseen objects that say where things stand on a ground.
#pragma once

#include "content/world/ground/GroundOutline.h"

namespace App::Content {

// How wide a wall is, and so how far apart its markers stand.
inline constexpr float kWallWidth = 1.2f;

// Adds "points". On a round lawn the player starts near the rim, clear of the picture that is to be mown.
void AddFighterPoints(Node& ground, const GroundOutline& outline, bool isLawn);
// Adds "outline_wall": for each pattern, two rows of walls between pillars.
void AddWallMarkers(Node& ground, const GroundOutline& outline);
// Fills a map's "GroundSpawnPositions": six places for items and gimmicks that lie on every shape of each size.
void BuildGroundSpawnPositions(Node& positions);

}  // namespace App::Content
