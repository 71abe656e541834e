// The sections from which the battle's two canvases are put together. Each takes the safe area of its canvas unless it
// says otherwise, and adds its objects to it.
#pragma once

#include "content/kit/Ui.h"

namespace App::Content {

// How far up the drawing pad reaches from the bottom of the safe area.
inline constexpr float kDrawingPadTop = 660;

void AddDrawingPad(Ui size);
void AddJoyStick(Ui size);
void AddBattleButtons(Ui size);
// These two take the whole canvas.
void AddEnemyArrows(Ui canvas);
void AddTutorialPopups(Ui canvas);

void AddWarning(Ui size);
void AddCounters(Ui size);
void AddBanners(Ui size);
void AddJudgeWords(Ui size);

// Each gives the hidden ribbon, with its rule on it. They also stand alone, on any canvas of the battle's size.
Ui AddArenaWinRibbon(Ui size);
Ui AddLevelWinRibbon(Ui size);
void AddLoseRibbon(Ui size);
void AddLevelCompleteBanner(Ui size);
void AddKeyWidgets(Ui size);
void AddNewAreaPopup(Ui size);
void AddResultCoins(Ui size);
void AddOffers(Ui size);

}  // namespace App::Content
