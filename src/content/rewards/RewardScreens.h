#pragma once

#include "foundation/Prelude.h"

// The reward stages of a scene layer. Each function fills one child of the layer and leaves it hidden.
namespace App::Content {

// "Bonus": the nine chests.
void BuildKeyChests(Node& root);
// "PercentBonus": the prize gauge, in both of its views.
void BuildPercentBonus(Node& root);
// "SelectGet": the choose-one cards.
void BuildSelectGet(Node& root);

}  // namespace App::Content
