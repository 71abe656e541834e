#pragma once

namespace App::Content {

// Registers the game's scenes and templates, sets the layer matrix and creates the companion kit's objects. Call it
// once in each run, before the first scene.
void Register();

}  // namespace App::Content
