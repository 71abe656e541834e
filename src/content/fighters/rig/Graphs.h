// The skeleton's two sets of states. Each is built once and shared.
#pragma once

#include <memory>

#include "engine/anim/AnimatorGraph.h"
#include "foundation/Prelude.h"

namespace App::Content {

// Follows ActorAnimator and the prize screens. A state that a boolean asks for has that boolean's name.
std::shared_ptr<const AnimatorGraph> FighterGraph();

// Follows PrisonGirlModelContainer, again with one state for each boolean.
std::shared_ptr<const AnimatorGraph> PrisonerGraph();

}  // namespace App::Content
