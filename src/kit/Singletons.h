#pragma once

namespace App::VeskCollecting {

// Creates the kit's four objects that live for the whole run. Call it before the first scene loads, once their
// templates are registered.
void CreateSingletons();

}  // namespace App::VeskCollecting
