#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Each fills a scene layer's "GameWorld" object: map, effects, fighters and cameras.
void BuildPlatformWorld(Node& world);
void BuildArenaWorld(Node& world);

}  // namespace App::Content
