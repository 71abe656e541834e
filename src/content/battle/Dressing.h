// Small looks and motions that several of the battle's screens share. Each dresses a node and gives it back.
#pragma once

#include "content/kit/Kit.h"
#include "content/kit/Motions.h"
#include "content/widgets/Widgets.h"

namespace App::Layer::Game::UI {}

namespace App::Content {

namespace Rules = Layer::Game::UI;

inline constexpr Color kVictoryShade = Color::Hex(0x5a22d8, 0.62f);
inline constexpr Color kRayLight = Color::Hex(0xfff6c8);

// Lets a child of the safe area cover the strip below it too.
Ui CoverScreen(Ui ui);
// Darkens the top and the foot of the screen, where a result is told, and leaves the dancers clear. It has a group.
Ui MakeResultShade(Ui ui, Color color);
// A round frame with an "Icon" for the rules to fill in.
Ui MakeMedal(Ui ui);
// A hand whose fingertip is at the node's position. It has a group.
Ui MakePointingHand(Ui ui);
// Stars that twinkle in turn around the node's rim.
Ui MakeTwinkles(Ui ui);
// "Level" and "LevelNext", each with a group and a "LevelCountText", lying on top of each other at height `y`.
void AddLevelNumbers(Ui parent, float y, float fontSize);

}  // namespace App::Content
