#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// The scene that the splash uncovers: the application root with the game below it, sound, and the publisher's tile.
void BuildMainScene(Node& root);

}  // namespace App::Content
