/*
 * Builds the developer panels that lie over the running game: coins, battle results, control
 * modes, the skin pickers and the save editor. Their small tray buttons share one column, in which
 * a row number decides the place, while the two large panels open a pop area on a canvas of its
 * own. Most buttons get no handler here, only a node name next to a component from devtools, so
 * renaming a node can cut the two apart. AddDebugPanels puts the panels below one node and the tab
 * that folds them below another.
 */
#include "content/dev/Builders.h"
#include "content/dev/DevPieces.h"
#include "devtools/panels/ButtonPanels.h"
#include "devtools/panels/DebugPanelHost.h"
#include "devtools/panels/Debug_UserData.h"
#include "devtools/panels/SkinPickers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace App::Content {
namespace {

using namespace DevTools;
using namespace Theme;

constexpr Color kWinTint = Color::Hex(0xa8f0b4);
constexpr Color kLoseTint = Color::Hex(0xffb3b9);
constexpr Color kCoinTint = Color::Hex(0xffe58f);
constexpr Color kModeTint = Color::Hex(0xd9c8ff);

// The panels' buttons share one column on the right edge.
Ui AddTrayButton(Ui parent, std::string name, int row, const std::string& text, Color tint = kWhite) {
  constexpr Vec2 kSize{52, 25};
  // Row 0 lies 256 above the middle of the right edge and row 8 at 256 - 224 = 32. A step of 28
  // leaves 3 between buttons 25 high. Rows 0 to 8 are taken, spread over four functions, so a new
  // button needs row 9 or a renumbering.
  const Ui button = parent.Child(std::move(name), Anchor::kRight, {-30, 256 - 28 * row}, kSize);
  // The negative insets let the text run 3 past the button on both sides, which gives it 58
  // instead of 52.
  MakeFlatButton(button, text, tint).At("Text").Inset(-3, 0, -3, 0).Get<Text>().fontSize = 11;
  button.Child("Rim").Rim(kInk, 8);
  return button;
}

void AddButtonPanels(Ui debug) {
  const Ui coins = debug.Child("DebugAddCoinUI").With<Debug_AddCoinUI>().Child("Area");
  AddTrayButton(coins, "AddButton", 3, fmt::format("+{}", DebugPanelHost::kCoinsPerPress), kCoinTint);
  const Ui results = debug.Child("DebugCauseResultUI").With<Debug_ResultCauseUI>().Child("Area");
  AddTrayButton(results, "WinButton", 4, "Win", kWinTint);
  AddTrayButton(results, "LoseButton", 5, "Lose", kLoseTint);
  const Ui modes = debug.Child("DebugControlModeUI").With<Debug_ControlModeSelectUI>();
  AddTrayButton(modes, "JoyStickButton", 6, "Stick", kModeTint);
  AddTrayButton(modes, "DrawButton", 7, "Draw", kModeTint);
  AddTrayButton(modes, "DrawAndJoyStickButton", 8, "Both", kModeTint);
}

// A canvas of its own, over the tray and the ad banner, that stops every touch.
Ui AddPopArea(Ui panel) {
  // It hangs below its panel, so folding the panels away takes an open pop area with them.
  return Ui::Overlay(panel, "PopArea", kPhoneCanvas, Order::kAdBanner + 1).TakeHits().Hidden();
}

// A picker covers the given columns of four.
Ui AddPicker(Ui area, std::string name, float firstColumn, float columnCount) {
  // The arguments are floats, so the division keeps its fraction: first column 1 with a count of 3
  // spans 0.25 to 1, and first column 0 with a count of 1 spans 0 to 0.25.
  const Ui picker = area.Child(std::move(name)).Span({firstColumn / 4, 0}, {(firstColumn + columnCount) / 4, 1});
  // The button itself stays active below an inactive parent. A copy of it placed in a list would
  // therefore show without being switched on.
  MakeFlatButton(picker.Child("Resource").Hidden().Child("Btn", {80, 26}), "").At("Text").Get<Text>().fontSize = 10;
  return picker;
}

void AddSkinList(Ui picker, std::string name, const std::string& heading, float column, float columnCount) {
  // Columns are counted within the picker here, not within the four of the whole sheet: column 1
  // of 3 spans one third to two thirds.
  const Vec2 min{column / columnCount, 0}, max{(column + 1) / columnCount, 1};
  // Both ends of the span are at height 1, so the strip has no height until the inset of -22 draws
  // it down from the top edge. The list below keeps 24 clear, which leaves 2 between them.
  picker.Child("Heading").Span({min.x, 1}, max).Inset(0, -22, 0, 0).Label(heading, 13, kInkText);
  MakeScrollList(picker.Child(std::move(name)).Span(min, max).Inset(2, 0, 2, 24)).Get<VerticalLayout>().padding =
      Vec2{3};
}

// The sheet leaves the player in view.
void AddSkinPicker(Ui debug) {
  // The sheet is centred at 131, half its height plus 6, so it reaches from 6 to 256 above the
  // bottom. The pickers' area is 16 narrower, which leaves 8 on either side.
  constexpr Vec2 kSheetSize{397, 250};
  const Ui panel = debug.Child("DebugAvatarSelectUI").With<Debug_AvatarSelectUI>();
  AddTrayButton(panel.Child("Area"), "OpenButton", 2, "Skins");
  const Ui pop = AddPopArea(panel);
  MakePanel(pop.Child("Sheet", Anchor::kBottom, {0, 131}, kSheetSize));
  const Ui area = pop.Child("SelectArea", Anchor::kBottom, {0, 134}, kSheetSize - Vec2{16, 24});
  AddSkinList(AddPicker(area, "DebugCharSelect", 0, 1).With<Debug_CharSelectUI>(), "Scroll View", "Fighter", 0, 1);
  // One component serves the three lists of this picker, so they share its single button in
  // "Resource".
  const Ui weapons = AddPicker(area, "DebugWeaponSelect", 1, 3).With<Debug_WeaponSelectUI>();
  AddSkinList(weapons, "Scroll View Start", "Start", 0, 3);
  AddSkinList(weapons, "Scroll View Src", "Piece", 1, 3);
  AddSkinList(weapons, "Scroll View End", "End", 2, 3);
  // Centred at 280 and 46 high, it starts at 257, just clear of the sheet's top edge at 256.
  MakeIconButton(pop.Child("CloseButton", Anchor::kBottom, {172, 280}, {44, 46}), kRedSwatch, "ui/close", 22);
}

// The first of a pair names the node and the second is what the developer reads. A label can be
// reworded freely, but a name is what code can look the row up by.
void FillSaveForm(Ui list) {
  using Entry = std::pair<const char*, const char*>;
  constexpr Entry kFields[] = {{"PlayerLevel", "Player level"},
                               {"Level", "Level"},
                               {"Coin", "Coins"},
                               {"Key", "Keys"},
                               {"BonusPercent", "Prize percent"}};
  constexpr Entry kButtons[] = {{"GetAllWeapons", "Get all weapons"},
                                {"GetAllSkins", "Get all skins"},
                                {"ClearWeapons", "Clear weapons"},
                                {"ClearSkins", "Clear skins"},
                                {"ClearPercentBonus", "Clear percent prizes"},
                                {"ClearBonus", "Clear chest prizes"},
                                {"ClearSelectGet", "Clear choose-one prizes"}};
  for (const auto& [name, label] : kFields) {
    const Ui row = list.Child(name, {290, 34});
    row.Child("Label").Span({0.03f, 0}, {0.5f, 1}).Label(label, 15, kInkText).AlignLeft();
    MakeInputField(row.Child("InputField").Span({0.5f, 0}, {1, 1}));
  }
  for (const auto& [name, label] : kButtons) {
    // The tint follows from the node name: those that start with "Get" are green, the rest, which
    // clear something, are red. A new button that gives something needs the same prefix to match.
    MakeFlatButton(list.Child(name, {290, 32}), label,
                   std::string_view(name).starts_with("Get") ? kWinTint : kLoseTint);
  }
}

void AddSaveEditor(Ui debug) {
  const Ui panel = debug.Child("DebugUserDataUI");
  auto& editor = panel.Add<Debug_UserData>();
  // This area starts inactive, unlike the skin picker's, so the button appears only once the area
  // is activated.
  AddTrayButton(panel.Child("Area").Hidden(), "OpenButton", 1, "Save");
  const Ui pop = AddPopArea(panel);
  MakeDimmer(pop.Child("Dimmer"));
  MakeRibbon(MakePanel(pop.Child("Sheet", {340, 600})).Child("Title", Anchor::kTop, {0, 2}, {240, 54}), kBlueSwatch,
             "Save editor");
  // The list reaches from -206 to 262 and the submit button from -276 to -220, so they stay 14
  // apart. Both lie within the sheet, which ends at 300 above and below the middle.
  FillSaveForm(MakeScrollList(pop.Child("ContentArea", Anchor::kCenter, {0, 28}, {308, 468}).Child("Scroll View")));
  MakeTextButton(pop.Child("SubmitButton", Anchor::kCenter, {0, -248}, {190, 56}), kGreenSwatch, "Submit");
  MakeIconButton(pop.Child("CloseButton", Anchor::kCenter, {165, 297}, {44, 46}), kRedSwatch, "ui/close", 22)
      .Get<Button>()
      .OnClick.Add([&editor] { editor.SetActivePop(false); });
}

}  // namespace

void AddDebugPanels(Node& layer) {
  const Ui debug = Ui::Overlay(layer, "Debug", kPhoneCanvas, Order::kDeveloper);
  AddSaveEditor(debug);
  AddSkinPicker(debug);
  AddButtonPanels(debug);

  // The tab has a canvas beside "Debug", not inside it. Otherwise the first fold would hide the
  // one button that can unfold the panels.
  const Ui tab = Ui::Overlay(layer, "DebugTab", kPhoneCanvas, Order::kDeveloper).With<DebugPanelHost>();
  AddTrayButton(tab, "Fold", 0, "Debug", kSlate).Get<Button>().OnClick.Add([panels = Ref(debug.GetNode())] {
    // The node's own flag is read, not whether it can be seen, so that the toggle does not depend
    // on the state of the nodes above.
    panels->SetActive(!panels->IsActiveSelf());
  });
}

}  // namespace App::Content
