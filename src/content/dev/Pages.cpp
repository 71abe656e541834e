// The developer scenes that have no world.
#include "content/battle/Sections.h"
#include "content/dev/Builders.h"
#include "content/dev/DevPieces.h"
#include "content/widgets/Popups.h"
#include "data/GlobalModel.h"
#include "devtools/BackKeyRoot.h"
#include "devtools/DebugGameEndEdit.h"
#include "devtools/SECheckUI.h"
#include "devtools/StartUpDebug.h"
#include "kit/menu/VeskCollectingMenu.h"
#include "kit/review/AppReviewTemplate.h"

namespace App::Content {
namespace {

using namespace DevTools;
using namespace Theme;

void AddModePopup(Node& parent) {
  // One order above the developer canvas, so that it covers the page that opens it.
  const Ui popup = Ui::Overlay(parent, "DebugTarvexModeSelect", kPhoneCanvas, Order::kDeveloper + 1).Hidden();
  const Ui pop = AddPopupFrame(popup.With<DebugTarvexModeSelect>(), {300, 330}, kOrangeSwatch, "Start-up mode");
  MakeIconButton(pop.Child("Button", Anchor::kTopRight, {-5, -3}, {44, 46}), kRedSwatch, "ui/close", 22);
  // Modes count from 1, in the node names too. Mode 1 sits at -78 and mode 2 at -144, and with
  // buttons 56 high that leaves 10 between them. The frame of 330 has room for four: the fourth
  // ends at -304, a fifth would end at -370.
  for (int mode = 1; mode <= DebugTarvexModeSelect::kModeCount; ++mode) {
    MakeTextButton(pop.Child(fmt::format("Select{}Button", mode), Anchor::kTop, {0, -12 - 66 * mode}, {240, 56}),
                   kBlueSwatch, fmt::format("Mode {}", mode));
  }
}

void AddKitButtons(Ui list) {
  using namespace VeskCollecting;
  // The list is captured by value, as Ui is passed about by value everywhere here. The button is
  // returned so that the caller can put a kit component or a click handler on it.
  const auto add = [list](std::string name, const std::string& text) {
    return MakeTextButton(list.Child(std::move(name), {260, 50}), kBlueSwatch, text);
  };
  // A function that makes the handler for either button. The template's instance is fetched at the
  // click and not while the page is built, so it need not exist yet at that time.
  const auto review = [](bool withOutConfirm) {
    return [withOutConfirm] { Review::AppReviewTemplate::Insntace()->Request(withOutConfirm, /*forceShow=*/true); };
  };
  // The first four buttons get a component of the kit, while the last two get a handler that
  // differs in one flag.
  add("Menu", "Collecting menu").Add<ButtonVeskCollectingMenu>();
  add("Share", "Share").Add<Share::ButtonShare>();
  add("MoreGames", "More games").Add<VeskWeb::ButtonVeskWeb>();
  add("AddFriend", "Add friend").Add<Line::ButtonLineAddFriend>();
  add("Review", "Ask for a review").Get<Button>().OnClick.Add(review(false));
  add("StorePage", "Store page").Get<Button>().OnClick.Add(review(true));
}

}  // namespace

void BuildRibbonPreview(Node& root) {
  // The arena ribbon finds its bosses' pictures through the catalogue.
  GlobalModel::Init(/*totalPlayerLevelMode=*/true, 0);
  // The ribbons have a canvas of their own in the battle's size, because they are laid out for it
  // and not for the phone canvas of the page.
  const Ui ribbons = Ui::Overlay(root, "Ribbons", kBattleCanvas, Order::kFront);
  const Ui page = AddDevPage(root, "");
  auto& preview = root.AddChild("DebugGameEndEdit").Add<DebugGameEndEdit>();
  // AddArenaWinRibbon and AddLevelWinRibbon return the hidden ribbon, and the preview gets the
  // component on it, so one key handler can show either.
  preview.winUi = AddArenaWinRibbon(ribbons).Get<Layer::Game::UI::GameEndWinUI>();
  preview.winLevelUi = AddLevelWinRibbon(ribbons).Get<Layer::Game::UI::GameEndLevelWinUI>();
  // The page is made with an empty title, which serves as the preview's mode text.
  preview.modeText = page.At("Title/Text").Get<Text>();
  // The pad shows the keys and posts them, but what they do is decided in DebugGameEndEdit. The
  // legend has to be kept in step with it by hand.
  AddKeyPad(page, {{"Q", "1 level / stage 1"},
                   {"W", "7 levels / stage 2"},
                   {"E", "2 levels / stage 3"},
                   {"R", "3 levels / stage 4"},
                   {"T", "Stage 5"},
                   {"Y", "Stage 6"},
                   {"U", "Stage 7"},
                   {"I", "Stage 8"},
                   {"S", "Hide"},
                   {"Return", "Other ribbon"}});
}

void BuildSoundCheck(Node& root) {
  // The page hangs below the node of the check component, so the handlers that point at the
  // component do not outlive it.
  Node& page = root.AddChild("SECheckUI");
  auto& check = page.Add<SECheckUI>();
  const Ui canvas = AddDevPage(page, "Sound effects");
  MakePanel(canvas.Child("Panel", {380, 300})).Child("Icon", Anchor::kTop, {0, -66}, {84, 84}).Picture("ui/sound_on");
  // The row needs 56 + 216 + 56 + 2 * 8 = 344 of its 350. Its children are named by their place,
  // with the text field in the middle.
  const Ui grid = canvas.Child("Grid", {350, 60}).Row(8);
  CallOnClick(MakeIconButton(grid.Child("1", {56, 58}), kBlueSwatch, "ui/arrow_left"), check,
              &SECheckUI::OnButtonMinus);
  // The text starts out blank, since no sound has been chosen while the page is built.
  grid.Child("2", {216, 54}).Round(kMist, 14).Child("Text").Inset(8).Label("", 20, kInkText);
  CallOnClick(MakeIconButton(grid.Child("3", {56, 58}), kBlueSwatch, "ui/arrow_right"), check,
              &SECheckUI::OnButtonPlus);
  CallOnClick(
      MakeIconTextButton(canvas.Child("Play", Anchor::kCenter, {0, -86}, {190, 62}), kGreenSwatch, "ui/play", "Play"),
      check, &SECheckUI::OnButtonPlay);
}

void BuildStartUpDebug(Node& root) {
  root.AddChild("BackKey").Add<BackKeyRoot>();
  auto& debug = root.AddChild("StartUpDebug").Add<StartUpDebug>();
  debug.keepActive = true;
  // The popup goes below the node of StartUpDebug, whose OpenPopup the "Modes" button calls.
  AddModePopup(debug.GetNode());

  // The list holds a button of 56, a heading of 34 and six buttons of 50, which with seven gaps of
  // 10 makes 460 of the panel's 530. One more kit button would bring it to 520.
  const Ui list = MakePanel(AddDevPage(root, "Start-up debug").Child("Panel", {316, 530})).Child("List").Column(10);
  CallOnClick(MakeTextButton(list.Child("Modes", {260, 56}), kOrangeSwatch, "Start-up mode"), debug,
              &StartUpDebug::OpenPopup);
  list.Child("Heading", {260, 34}).Label("Companion kit", 18, kQuietText);
  AddKitButtons(list);
}

}  // namespace App::Content
