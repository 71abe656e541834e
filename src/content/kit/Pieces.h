// Each function dresses a node that already has its place and size, and gives it back.
#pragma once

#include "content/kit/Ui.h"

namespace App::Content {

// A card with an edge, a lip and a soft shadow, which takes hits. Add its content afterwards.
Ui MakePanel(Ui ui, const Theme::Swatch& swatch = Theme::kWhiteSwatch);
// A band with folded tails and a "Text". The tails reach the rectangle's ends.
Ui MakeRibbon(Ui ui, const Theme::Swatch& swatch, const std::string& text);

Ui MakeCoin(Ui ui);
// A centred row of a "Coin" and a "Count".
Ui MakePrice(Ui ui, const std::string& count, const Theme::TextStyle& style = Theme::kOutlinedText);
// A dark pill with an "Icon" on its left end and a "Count".
Ui MakePill(Ui ui, std::string_view sprite, const std::string& count);
// The pill of the coin counter, which is a Button too.
Ui MakeCoinPill(Ui ui);

// A Slider that only shows its value: "Background" and "Fill Area/Fill".
Ui MakeBar(Ui ui, Color fill, float value = 0);
// The red mark that asks for attention. It is all inside "Content", which the rules bob.
Ui MakeBadge(Ui ui);
// Darkens everything beneath, takes its hits, and has a CanvasGroup to fade it with.
Ui MakeDimmer(Ui ui, float darkness = 0.72f);
// Slowly turning rays over a glow. The node itself stays still.
Ui MakeSunburst(Ui ui, Color color = kWhite);

// A child of `parent` that shows one line of text in the scene, with a font size of `height` world units. The Text is
// on the child itself, which faces -z.
Ui AddWorldText(Node& parent, std::string name, const std::string& text, float height,
                const Theme::TextStyle& style = Theme::kOutlinedText);

}  // namespace App::Content
