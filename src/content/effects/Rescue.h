#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills the platform world's "GirlInPrison" object: the GirlInPrison, the cage (1.1 across, 1.8 tall), the prisoner's
// templates and her balloons. The prisoner faces -z.
void BuildRescue(Node& rescue);

}  // namespace App::Content
