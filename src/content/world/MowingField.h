#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills the platform world's "BonusBreakables" object: the BonusLevelBreakables and the plants that layouts can name.
void BuildMowingField(Node& field);

}  // namespace App::Content
