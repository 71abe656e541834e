// What a fighter does before, in and between fights.
#pragma once

#include "engine/anim/Clip.h"
#include "foundation/Prelude.h"

namespace App::Content::Moves {

Clip Idle();
// The idle of those whom the computer plays: hands on hips, tapping a foot.
Clip Wait();
Clip Ready();
Clip Taunt();
Clip LevelUp();
// The still in which a prize is shown.
Clip ShowOff();

// The five fighting poses. They are equally long, so that they blend in step.
Clip Whirl();
Clip Thrust();
Clip Run();
Clip Command();
Clip TwinBlades();
Clip Throw();

Clip Down();
Clip Blown();
Clip Leap();
Clip Grow();

}  // namespace App::Content::Moves
