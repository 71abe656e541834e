// Ground templates. Each is a hidden child of `parent` that is built when it is first needed.
#pragma once

#include <string_view>

#include "data/ground/GroundTypes.h"
#include "foundation/Prelude.h"

namespace App::Content {

// Every shape, size and colour, in this pattern or in none.
void AddPlainGrounds(Node& parent, std::string_view pattern = {});
// Every shape and size to go with one background.
void AddStyledGrounds(Node& parent, std::string_view style, eMapColor color);
// Every shape and size.
void AddBossGrounds(Node& parent);

}  // namespace App::Content
