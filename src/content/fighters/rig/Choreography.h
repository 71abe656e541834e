// Turns key stances into clips for the skeleton. Motion runs smoothly through the keys and rests where it turns
// round; crests and tails get their swing from it.
#pragma once

#include <vector>

#include "content/fighters/rig/Stance.h"
#include "engine/anim/Clip.h"

namespace App::Content {

struct StanceKey {
  float time;
  Stance stance;
};

// Holds the last stance when it is over.
Clip Once(std::vector<StanceKey> keys);
// Comes back to the first stance, which is at time 0, after `seconds`. A tumble carries on round to it.
Clip Repeating(float seconds, std::vector<StanceKey> keys);
// Repeats stances that are evenly spaced.
Clip Cycle(float seconds, const std::vector<Stance>& stances);
// A cycle of these stances and then their mirror images.
Clip EachSide(float seconds, std::vector<Stance> stances);

}  // namespace App::Content
