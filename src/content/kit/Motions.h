// Each function gives a node an animator, so it can have only one of them.
#pragma once

#include "content/kit/Ui.h"
#include "engine/anim/Clip.h"

namespace App::Content {

// Plays the clip from its start each time the node is shown.
Ui PlayWhenShown(Ui ui, Clip clip);
// Springs up from nothing each time the node is shown.
Ui PopWhenShown(Ui ui);
// Paper that bursts from the node's centre and flutters down, once each time the node is shown. It is cut for the
// battle canvas: scale the node on any other.
Ui MakeConfetti(Ui ui);

}  // namespace App::Content
