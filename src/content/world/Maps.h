// The maps of the two battle modes. Grounds and scenery are built when they are first needed, so these are cheap.
// Every sky and background carries its own Environment: a world needs none.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Each fills a world's "Map" object: the Map or PtPMap component and everything under "MapBG".
void BuildArenaMap(Node& map);
void BuildPlatformMap(Node& map);

// Adds "Sky", "Sea" and "Ground" with all that the arena can show, hidden. The map photographer has them too.
void BuildArenaScenery(Node& parent);

}  // namespace App::Content
