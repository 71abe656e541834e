// How the bot gets from any screen to the next fight.
#pragma once

#include <vector>

namespace Engine {
class Button;
}

namespace Menus {

// Of the buttons that a tap would reach now, those that the bot likes best. It has no preference among them.
std::vector<Engine::Button*> BestButtons();

}  // namespace Menus
