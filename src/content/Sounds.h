#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// The sound manager with its effects and music. A scene without it is silent.
void BuildSound(Node& root);

}  // namespace App::Content
