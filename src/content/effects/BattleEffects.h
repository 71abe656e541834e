#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Adds the six children that a world's "GameEffectMgr" binds, each with its component and templates: "eff_hit",
// "eff_criticalhit", "eff_shockwave", "eff_levelup", "eff_gimmick" and "eff_trackcoin". The caller adds the manager.
void BuildBattleEffects(Node& manager);

}  // namespace App::Content
