#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// The first scene: the logo, then the spinning whirl over a bar while the main scene loads.
void BuildSplash(Node& root);

}  // namespace App::Content
