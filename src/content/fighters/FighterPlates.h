// What floats over a fighter's head. Both start hidden.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

void AddNamePlate(Node& fighter);
void AddDownGauge(Node& fighter, bool isPlayer);

}  // namespace App::Content
