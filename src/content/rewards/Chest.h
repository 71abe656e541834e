// The treasure chest: 1 wide, standing on its origin and facing -z.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content::Rewards {

// A chest that lands after `delaySeconds`, and then idles, hops and bursts open as its triggers tell it.
void BuildClosedChest(Node& chest, float delaySeconds);
// A still one, just as the other looks once it has opened.
void BuildOpenChest(Node& chest);

}  // namespace App::Content::Rewards
