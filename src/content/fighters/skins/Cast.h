// Every character of the game, by family.
#pragma once

#include <vector>

#include "content/fighters/skins/Features.h"

namespace App::Content::Cast {

using namespace Features;
using namespace Modelling;
using namespace Paints;

struct Member {
  const char* model;  // its name in the catalogue
  Figure (*make)();
};
using Family = std::vector<Member>;

// The player's skins.
Family Adventurers();
Family Townsfolk();
Family Creatures();

Family Opponents();
Family Bosses();
Family Prisoners();

}  // namespace App::Content::Cast
