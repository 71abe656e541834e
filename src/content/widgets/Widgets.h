// The kit's pieces with their behaviour attached. Each function dresses a node that already has its place and size,
// and gives it back. They suit both canvas sizes.
#pragma once

#include <string>

#include "content/kit/Kit.h"

namespace App::Content {

// Keeps the node, and so everything in it, clear of the ad banner.
Ui MakeSafeArea(Ui ui);

// A CoinUI. It looks best about three times as wide as high.
Ui MakeCoinCounter(Ui ui);
// The top right corner of `parent`, where every screen keeps its CoinUI.
Ui AddCoinCounter(Ui parent, std::string name);

// "OptionButton" and "SoundButtons", in the top left corner of `parent`.
void AddMenuButtons(Ui parent);

// A three-state button with the video mark. Each look holds "Row/Text".
Ui MakeAdOfferButton(Ui ui, const std::string& text, const Theme::Swatch& swatch = Theme::kGreenSwatch);
// The quiet link that declines an offer. It appears a moment after each time it is shown.
Ui MakeNoThanksButton(Ui ui, const std::string& text = "No thanks");

// Fills a "ScreenFadeIn" object and leaves it hidden: showing it plays the fade.
void BuildScreenFadeIn(Node& root);

}  // namespace App::Content
