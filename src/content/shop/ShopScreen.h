#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills a "SkinSelectUI" object and leaves it hidden. It is see-through above its tabs, where the show room stands.
void BuildSkinSelectUI(Node& root);

}  // namespace App::Content
