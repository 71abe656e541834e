#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills a "HomeUI" object with both layouts and the refund popup, and leaves it hidden.
void BuildHomeUI(Node& root);

}  // namespace App::Content
