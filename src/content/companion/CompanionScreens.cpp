/*
 * Builds the review question and the collecting menu, both drawn on their own root node as an
 * overlay canvas. The kit's component goes onto the root first, then the shaded area with its
 * panel, and then the buttons, whose handlers hold a reference to that component. This holds
 * because the buttons live below the node that carries it. Text is made as an English and a
 * Japanese label side by side in the tree, with the Japanese one inactive at the start. The menu's
 * entries are also written into the fields of the menu component, so it has to exist before its
 * list is filled.
 */
#include "content/companion/CompanionScreens.h"

#include "content/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "kit/common/Fitters.h"
#include "kit/menu/VeskCollectingMenu.h"
#include "kit/review/AppReviewTemplate.h"

namespace App::Content {
namespace {

using namespace Theme;
using namespace VeskCollecting;

// Three entries with gaps of 14 need 3 * 62 + 2 * 14 = 214, and the list in the panel of 300 has
// 300 - 20 - 36 = 244.
constexpr Vec2 kEntrySize{260, 62};

struct Words {
  const char* english;
  const char* japanese;
};

// The two labels are placed alike, so they would overlap if both were active.
void AddWords(Ui ui, const Words& words, float fontSize, const TextStyle& style) {
  ui.Child("Text-EN").Label(words.english, fontSize, style);
  ui.Child("Text-JP").Label(words.japanese, fontSize, style).Hidden();
}

// Gives the Button component instead of the Ui, so that a caller can add its click handler
// straight away.
Button& MakeWordButton(Ui ui, const Swatch& swatch, const Words& words) {
  const auto content = [&](const ButtonLook& look) { AddWords(look.obj, words, 22, look.text); };
  return MakeButton(ui, swatch, content).Get<Button>();
}

// Gives the area that the screen is composed in, over a shade that stops every touch.
Ui AddShadedArea(Ui screen) {
  // The shade and the blocker come before the safe area so that they lie beneath the panel. The
  // blocker above it would take the touches meant for its buttons.
  screen.Child("Shade").Solid(kNight.WithAlpha(0.72f));
  screen.Child("Blocker").With<Common::VeskCollecting_ClickDetector>();
  const Ui safeArea = screen.Child("SafeArea").With<Common::VeskCollecting_SimpeSafeArea>();
  return safeArea.Child("InnerArea").With<Common::VeskCollecting_SimpleInnerArea>();
}

// Just below the share sheet, which the menu opens.
Ui MakeKitCanvas(Node& root) {
  // The canvas goes onto the root itself, not onto a child as with Ui::Overlay.
  root.Add<Canvas>().SetOverlay(kPhoneCanvas, Order::kSystemSheet - 1);
  return Ui(root, kPhoneCanvas).With<Common::VeskCollecting_UILang>();
}

template <class Kind>
void AddGroup(Ui list, MenuGroup<Kind>& group, std::string name, const Swatch& swatch, std::string_view icon,
              const Words& words) {
  // The entry is a plain node with the button inside it, and the group is given both. Kind is
  // deduced from the group, so the component on the button fits the list that receives it.
  const Ui parent = list.Child(std::move(name), kEntrySize);
  const Ui button = MakeButton(parent.Child("Button"), swatch, [&](const ButtonLook& look) {
    // The icon is centred at 32 and 38 wide, so it ends at 51, and the label starts at 52.
    look.obj.Child("Icon", Anchor::kLeft, {32, 0}, {38, 38}).Picture(icon);
    AddWords(look.obj.Child("Label").Inset(52, 0, 12, 0), words, 22, look.text);
  });
  group.parent = parent.GetNode();
  group.buttons = {button.Add<Kind>()};
}

}  // namespace

void BuildReviewCanvas(Node& root) {
  auto& screen = root.Add<Review::AppReviewUI>();
  const Ui panel = MakePanel(AddShadedArea(MakeKitCanvas(root)).Child("Panel", {340, 290}));
  // Five stars of 48 with four gaps of 4 take 256 of the 280.
  const Ui stars = panel.Child("Stars", Anchor::kTop, {0, -52}, {280, 48}).Row(4);
  for (int i = 0; i < 5; ++i) stars.Child("Star", {48, 48}).Picture("ui/star");
  AddWords(panel.Child("Title", Anchor::kTop, {0, -110}, {300, 40}), {"Enjoying Inkwhirl?", "楽しんでいますか？"}, 27,
           kInkText);
  AddWords(
      panel.Child("Question", Anchor::kTop, {0, -160}, {300, 50}),
      {"Would you tell others about it\nwith a review in the store?", "ストアでレビューを\n書いていただけませんか？"},
      16, kInkText.Colored(kGreySwatch.edge));
  // At 76 to either side of the middle and 140 wide, the two buttons leave a gap of 12 between
  // them.
  MakeWordButton(panel.Child("No", Anchor::kBottom, {-76, 54}, {140, 58}), kBlueSwatch, {"No", "いいえ"})
      .OnClick.Add([&screen] { screen.OnClick_No(); });
  MakeWordButton(panel.Child("Yes", Anchor::kBottom, {76, 54}, {140, 58}), kGreenSwatch, {"Yes", "はい"})
      .OnClick.Add([&screen] { screen.OnClick_Yes(); });
}

void BuildCollectingMenu(Node& root) {
  auto& menu = root.Add<VeskCollectingMenu>();
  const Ui ui = MakeKitCanvas(root).Child("UI");
  // This is a child and not the root, because the root carries the menu component: deactivating
  // the root would take the component down with it.
  menu.ui = ui.GetNode();

  const Ui panel = MakePanel(AddShadedArea(ui).Child("Panel", {316, 300}));
  // The ribbon's own title stays empty, because it would hold one language only. The pair of
  // labels is laid on it instead.
  const Ui title = MakeRibbon(panel.Child("Title", Anchor::kTop, {0, 2}, {240, 54}), kPurpleSwatch, "");
  AddWords(title, {"More fun", "もっと楽しむ"}, 24, kOutlinedText.Edged(kPurpleSwatch.edge));
  MakeIconButton(panel.Child("Close", Anchor::kTopRight, {-5, -3}, {44, 46}), kRedSwatch, "ui/close", 22)
      .Get<Button>()
      .OnClick.Add([&menu] { menu.OnClickClose(); });

  const Ui list = panel.Child("Groups").Inset(0, 20, 0, 36).Column(14);
  AddGroup(list, menu.lineAddFriends, "AddFriend", kGreenSwatch, "ui/plus", {"Add friend", "友だち追加"});
  AddGroup(list, menu.shares, "Share", kBlueSwatch, "ui/arrow_up", {"Share", "シェアする"});
  AddGroup(list, menu.veskWebs, "MoreGames", kOrangeSwatch, "ui/star", {"More games", "ほかのゲーム"});
}

}  // namespace App::Content
