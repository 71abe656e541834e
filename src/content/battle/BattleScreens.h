// The two canvases of a battle, which both modes share. Each builder fills an empty node and puts its rule on it.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Adds the children "FrontUI" and "FrontScreen", built by the two below: call it on a layer's "GameUI" node.
void BuildGameUI(Node& root);
// The control layer (FrontUIV6): the drawing area, the stick, the battle's buttons and the arrows.
void BuildFrontUI(Node& root);
// The front screen (FrontScreenV6): banners, counters and results. Everything on it starts hidden.
void BuildFrontScreen(Node& root);

}  // namespace App::Content
