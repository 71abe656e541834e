// Each function gives a node an animator, so it can have only one of them.
#pragma once

#include "content/kit/Ui.h"
#include "engine/anim/Clip.h"

namespace App::Content {

// Plays the clip from its start each time the node is shown.
Ui PlayWhenShown(Ui ui, Clip clip);
// Springs up from nothing each time the node is shown.
Ui PopWhenShown(Ui ui);

}  // namespace App::Content
