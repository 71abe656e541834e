/*
 * Assembles the two overlay canvases of a battle by running the section builders one after another
 * on their nodes. Siblings are drawn in the order in which they are added, so the order of the
 * calls is also the layering. Most sections go into a "Size" node fitted to the safe area, while
 * the flashes, the pause shade, the arrows and the tutorial popups hang on the control canvas
 * itself.
 */
#include "content/battle/BattleScreens.h"

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "engine/ui/Canvas.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"

namespace App::Content {

void BuildGameUI(Node& root) {
  BuildFrontUI(root.AddChild("FrontUI"));
  BuildFrontScreen(root.AddChild("FrontScreen"));
}

void BuildFrontUI(Node& root) {
  root.Add<Rules::FrontUIV6>();
  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kBattleCanvas, Theme::Order::kControls);
  for (const char* name : {"UI_critical_flash", "UI_critical_flash_high", "UI_critical_flash_low"}) {
    canvas.Child(name).Backdrop("battle/vignette").Hidden();
  }
  canvas.Child("PauseBg").Solid(Color::Hex(0x1c34b8, 0.36f)).Group(0).Hidden().Get<CanvasGroup>().interactable = false;
  // Added before "Size", so the arrows lie under the stick, the pad and the buttons.
  AddEnemyArrows(canvas);

  const Ui size = MakeSafeArea(canvas.Child("Size"));
  AddJoyStick(size);
  AddDrawingPad(size);
  AddBattleButtons(size);
  AddTutorialPopups(canvas);
}

void BuildFrontScreen(Node& root) {
  root.Add<Rules::FrontScreenV6>();
  const Ui size = MakeSafeArea(Ui::Overlay(root, "Canvas", Theme::kBattleCanvas, Theme::Order::kFront).Child("Size"));
  AddWarning(size);
  AddCounters(size);
  AddJudgeWords(size);
  AddBanners(size);

  AddLevelCompleteBanner(size);
  AddArenaWinRibbon(size);
  AddLevelWinRibbon(size);
  AddLoseRibbon(size);
  AddOffers(size);
  AddResultCoins(size);
  AddKeyWidgets(size);
  AddNewAreaPopup(size);
}

}  // namespace App::Content
