#pragma once

#include <string>

#include "content/kit/Kit.h"

namespace App::Content {

// Adds what a PopupPanel animates to `parent`: "SafeArea" with "InputHider", "BG" and "Pop", a card under a ribbon.
// Gives "Pop" for the content.
Ui AddPopupFrame(Ui parent, Vec2 size, const Theme::Swatch& ribbon, const std::string& title);

// Both leave their popup hidden.
void BuildOptionPopup(Node& root);
void BuildLevelToCoinExchangePopup(Ui root);

}  // namespace App::Content
