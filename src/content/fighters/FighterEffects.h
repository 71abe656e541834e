#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Adds a fighter's dust, barrier, stun stars, alert, item badges and confetti, all at rest. It needs its "root" first.
void AddFighterEffects(Node& fighter);

}  // namespace App::Content
