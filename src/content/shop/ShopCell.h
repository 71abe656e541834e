#pragma once

#include "content/kit/Kit.h"

namespace App::Content {

inline constexpr Vec2 kShopCellSize{76, 78};

// One item of the shop's grid, with every frame and mark that it can wear.
void BuildShopCell(Ui cell);

}  // namespace App::Content
