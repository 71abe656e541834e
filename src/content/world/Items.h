#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills a map's "Items" object: the shield, the speed bolt, the blade extension and the hamburger.
void BuildItems(Node& items);

}  // namespace App::Content
