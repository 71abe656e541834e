/*
 * Builds the settings popup and the refund popup from the kit's pieces. AddPopupFrame lays the
 * backdrop, the card and its ribbon and returns the card, to which each builder adds its own
 * content. The settings go through AddFittedList, which turns the card into a column, while the
 * refund card keeps a fixed size and places its parts by offsets from its edges.
 */
#include "content/widgets/Popups.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "ui/common/LevelToCoinExchangePopup.h"
#include "ui/common/OptionPopup.h"

namespace App::Content {
namespace {

using namespace Layer::Game::UI;

constexpr float kListWidth = 252;

// Draws one look of a switch. `side` mirrors it: on puts the knob at +21 and the word at -15, off
// puts them at -21 and +15, so the word stands in the half that the knob leaves free.
Ui AddSwitch(Ui row, bool on, std::string_view sprite) {
  const Theme::Swatch& swatch = on ? Theme::kGreenSwatch : Theme::kGreySwatch;
  const float side = on ? 1 : -1;
  const Ui look = row.Child(on ? "On" : "Off");
  look.Child("Icon", Anchor::kLeft, {30, 0}, {38, 38}).Picture(sprite);
  const Ui track = look.Child("Track", Anchor::kRight, {-49, 0}, {78, 36}).Round(swatch.edge);
  track.Child("Fill").Inset(2).Round(kWhite).Gradient(swatch.lip, swatch.face);
  track.Child("Word", Anchor::kCenter, {-side * 15, 0}, {36, 24})
      .Label(on ? "ON" : "OFF", 14, Theme::kOutlinedText.Edged(swatch.edge));
  const Ui knob = track.Child("Knob", Anchor::kCenter, {side * 21, 0}, {32, 32}).Round(swatch.edge);
  knob.Child("Cap").Inset(1.5f).Round(kWhite).Gradient(kWhite, Theme::kMist);
  return look;
}

void AddToggleRow(Ui list, std::string name, const std::string& label, std::string_view onSprite,
                  std::string_view offSprite) {
  const Ui row = list.Child(std::move(name), {kListWidth, 56}).Round(Theme::kMist, 16);
  // The insets keep the label clear of both looks: the icon reaches 49 in from the left edge and
  // the track 88 in from the right.
  row.Child("Label").Inset(56, 0, 92, 0).Label(label, 20, Theme::kInkText).AlignLeft();
  auto& toggle = row.Add<Home::OptionToggleButton>();
  toggle.onObj = AddSwitch(row, true, onSprite).GetNode();
  toggle.offObj = AddSwitch(row, false, offSprite).GetNode();
  toggle.button = row.Add<Button>();
  toggle.button->tinted = row.Get<Graphic>();
}

// The card grows and shrinks with the list, whose last button is not always there.
Ui AddFittedList(Ui pop) {
  // Takes what is already on the card, such as the ribbon and the close button, out of the layout.
  // A child added to the card later joins the column, so decorations must come before this call.
  for (Node* decoration : pop.GetNode().Children()) decoration->Add<LayoutElement>().ignoreLayout = true;
  auto& card = pop.Column().Get<VerticalLayout>();
  card.fitContent = true;
  card.padding = {0, 32};
  pop.Child("RibbonRoom", {kListWidth, 14});

  const Ui list = pop.Child("ListArea", {kListWidth, 180}).Column(10);
  list.Get<VerticalLayout>().fitContent = true;
  return list;
}

}  // namespace

Ui AddPopupFrame(Ui parent, Vec2 size, const Theme::Swatch& ribbon, const std::string& title) {
  constexpr float kUnderTheBanner = -200;
  const Ui safeArea = MakeSafeArea(parent.Child("SafeArea"));
  // The safe area stops at the ad banner, so these two reach 200 beyond it to cover that strip as
  // well.
  safeArea.Child("InputHider").Inset(0, kUnderTheBanner, 0, 0).TakeHits();
  MakeDimmer(safeArea.Child("BG").Inset(0, kUnderTheBanner, 0, 0));
  const Ui pop = MakePanel(safeArea.Child("Pop", size).Group());
  MakeRibbon(pop.Child("Title", Anchor::kTop, {0, 2}, {240, 54}), ribbon, title);
  return pop;
}

void BuildOptionPopup(Node& root) {
  // The root is switched off first, so the component never sits on an active object whose children
  // are still missing.
  root.SetActive(false).Add<OptionPopup>();
  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kPopup);
  const Ui pop = AddPopupFrame(canvas, {304, 260}, Theme::kBlueSwatch, "Settings");
  MakeIconButton(pop.Child("BackButton", Anchor::kTopRight, {-5, -3}, {44, 46}), Theme::kRedSwatch, "ui/close", 22);

  const Ui list = AddFittedList(pop);
  AddToggleRow(list, "SoundToggleButton", "Sound", "ui/sound_on", "ui/sound_off");
  AddToggleRow(list, "VibrateToggleButton", "Vibration", "ui/vibration", "ui/vibration_off");
  MakeTextButton(list.Child("PrivacyPolicyButton", {kListWidth, 48}), Theme::kBlueSwatch, "Privacy Policy");
  MakeTextButton(list.Child("DataSettingButton", {kListWidth, 48}), Theme::kPurpleSwatch, "Data Settings");
}

void BuildLevelToCoinExchangePopup(Ui root) {
  root.Hidden().Add<LevelToCoinExchangePopup>();
  const Ui pop = AddPopupFrame(root, {304, 356}, Theme::kOrangeSwatch, "Refund");
  MakeSunburst(pop.Child("Rays", Anchor::kTop, {0, -104}, {190, 190}), Theme::kCoin);
  pop.Child("Pile", Anchor::kTop, {0, -98}, {104, 104}).Picture("prize/coin_high");
  pop.Child("Message", Anchor::kTop, {0, -187}, {256, 50})
      .Label("Your upgrades have been\nturned back into coins.", 18, Theme::kInkText);

  // Offsets run to the middle of a part: this row spans 216 to 260 below the card's top, just
  // under the message, which ends at 212.
  const Ui list = pop.Child("List", Anchor::kTop, {0, -238}, {250, 44}).Row(6);
  MakeCoin(list.Child("Coin", {38, 38}));
  list.Child("CountText", {100, 44}).Label("0", 34, Theme::kCoinText);
  MakeTextButton(pop.Child("Button", Anchor::kBottom, {0, 54}, {160, 58}), Theme::kGreenSwatch, "OK");
}

}  // namespace App::Content
