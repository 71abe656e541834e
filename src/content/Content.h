#pragma once

namespace App::Content {

// Registers the game's scenes and templates and sets the layer matrix. Call it once in each run.
void Register();

}  // namespace App::Content
