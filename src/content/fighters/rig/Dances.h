// Every dance loops on the spot and is made to be seen from the front.
#pragma once

#include "engine/anim/Clip.h"
#include "foundation/Prelude.h"

namespace App::Content::Dances {

// A winner's.
Clip FistPump();
Clip Disco();
Clip CrossStep();
Clip StarJump();
Clip HipSwing();
Clip Backflip();

// A gloating opponent's.
Clip BellyLaugh();
Clip Chicken();
Clip Waggle();
Clip SquatKick();

// A prize's.
Clip Shuffle();
Clip Twist();
Clip Sway();
Clip Clockwork();

// A freed prisoner's.
Clip Twirl();
Clip Clap();
Clip HighKick();

}  // namespace App::Content::Dances
