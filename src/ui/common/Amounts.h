// How coins, prices and levels are written on every screen.
#pragma once

#include <string>

#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// 1234567 as "1,234,567".
std::string GroupThousands(int amount);

// White when the player can pay it, else red.
void ShowPrice(Text& text, int price, bool canBuy);

}  // namespace App::Layer::Game::UI
