#pragma once

#include "content/kit/Kit.h"

namespace App::Content {

// The text that either stage counter writes its level into.
Ui AddLevelTitle(Ui parent, std::string name, float y, Vec2 size);

// The arena's stage counter: the level's number over a bar through the cup's three stages and its boss.
void BuildCupBar(Ui root);

}  // namespace App::Content
