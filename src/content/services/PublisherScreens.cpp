/*
 * Builds the consent, privacy and share sheets and the tile that advertises another product. The
 * three sheets start from one helper that lays the dimmer, the panel, the emblem and the title,
 * and each then hangs its own parts inside, measured from the panel's top or bottom edge. Only the
 * promotion tile gets a click handler connected here; the sheets' buttons are just given their
 * names. The tile starts hidden, and a helper component on its root holds its canvas.
 */
#include <array>

#include "content/kit/Kit.h"
#include "content/services/ServiceScreens.h"
#include "engine/ui/Canvas.h"
#include "foundation/publisher/MirelCrossPromoHelper.h"
#include "services/local/LocalPublisher.h"

namespace App::Content {
namespace {

using namespace Theme;

struct Promise {
  const char* icon;
  const char* heading;
  const char* text;
};

constexpr std::array kPromises{
    Promise{"ui/lock", "Your progress stays here", "It is kept in one file on this device, and nowhere else."},
    Promise{"ui/check", "Nothing is sent", "The game has no account and never uses the network."},
    Promise{"ui/video", "The ads are make-believe", "They are part of the game and know nothing about you."},
};

// A panel over a dimmed screen, with an emblem on its top edge and a title below that.
Ui MakeSheet(Node& root, Vec2 size, const std::string& title, std::string_view emblem = "ads/shield") {
  root.Add<Canvas>().SetOverlay(kPhoneCanvas, Order::kSystemSheet);
  Ui canvas(root, kPhoneCanvas);
  MakeDimmer(canvas.Child("Dimmer"));
  Ui panel = MakePanel(canvas.Child("Panel", size));
  // The emblem is centred on the panel's top edge, so 46 of its 92 units hang inside. The title
  // spans 52 to 92 below that edge and just clears it, so a sheet's own content has to start lower
  // than 92.
  panel.Child("Emblem", Anchor::kTop, {0, 0}, {92, 92}).Picture(emblem);
  panel.Child("Title", Anchor::kTop, {0, -72}, {size.x - 40, 40}).Label(title, 28, kInkText);
  return panel;
}

void AddPromise(Ui list, const Promise& promise) {
  Ui row = list.Child("Promise", {316, 80}).Round(kMist, 16);
  row.Child("Icon", Anchor::kLeft, {34, 0}, {42, 42}).Picture(promise.icon);
  row.Child("Heading", Anchor::kCenter, {28, 20}, {240, 24}).Label(promise.heading, 16, kInkText).AlignLeft();
  row.Child("Text", Anchor::kCenter, {28, -13}, {240, 42})
      .Label(promise.text, 13, kInkText.Colored(kGreySwatch.edge))
      .AlignLeft()
      .Wrap();
}

void FillTile(const ButtonLook& look) {
  look.obj.Child("Picture", Anchor::kCenter, {0, 7}, {40, 40}).Picture("ads/pebbles");
  look.obj.Child("Name", Anchor::kBottom, {0, 11}, {58, 16}).Label("Pebblewink", 10, look.text);
}

}  // namespace

void BuildConsentPrompt(Node& root) {
  Ui panel = MakeSheet(root, {330, 350}, "Allow tracking?");
  panel.Child("Text", Anchor::kTop, {0, -140}, {280, 84})
      .Label("May Inkwhirl use what you play to choose your ads? The game is the same either way.", 16,
             kInkText.Colored(kGreySwatch.edge))
      .Wrap();
  MakeTextButton(panel.Child("Allow", Anchor::kBottom, {0, 122}, {250, 58}), kGreenSwatch, "Allow");
  MakeTextButton(panel.Child("Deny", Anchor::kBottom, {0, 54}, {250, 58}), kBlueSwatch, "Don't allow");
}

void BuildPrivacyPage(Node& root) {
  Ui panel = MakeSheet(root, {352, 470}, "Your privacy");
  // Three rows of 80 with two gaps of 10 take exactly the 260 given here. A fourth promise needs
  // 350, so the list, its position and the panel would all have to change.
  Ui list = panel.Child("Promises", Anchor::kTop, {0, -234}, {316, 260}).Column(10);
  for (const Promise& promise : kPromises) AddPromise(list, promise);
  MakeTextButton(panel.Child("Close", Anchor::kBottom, {0, 56}, {190, 58}), kGreenSwatch, "Got it");
}

void BuildShareSheet(Node& root) {
  Ui panel = MakeSheet(root, {352, 450}, "Share", "ui/star");
  Ui frame = panel.Child("Frame", Anchor::kTop, {0, -188}, {312, 170}).Round(kMist, 10);
  // The note comes before the picture, so a picture that is filled in is drawn over it.
  frame.Child("NoPicture").Label("No picture", 16, kQuietText);
  frame.Child("Picture").Inset(5).Picture();
  panel.Child("Text", Anchor::kTop, {0, -300}, {312, 40}).Label("", 18, kInkText).Wrap();
  panel.Child("Link", Anchor::kTop, {0, -332}, {312, 24}).Label("", 15, kInkText.Colored(kPlayer));
  MakeTextButton(panel.Child("Close", Anchor::kBottom, {0, 56}, {190, 58}), kGreenSwatch, "Done");
}

void BuildCrossPromotion(Node& root) {
  Ui canvas = Ui::Overlay(root, "Canvas", kPhoneCanvas, Order::kHome + 1).Hidden();
  Ui tile = MakeButton(canvas.Child("Tile", Anchor::kTopRight, {-44, -110}, {64, 72}), kBlueSwatch, FillTile);
  tile.Get<Button>().OnClick.Add(Services::LocalPublisher::OpenPromotion);
  tile.Child("Mark", Anchor::kTopRight, {-9, -1}, {26, 16}).Round(kInk, 6).Child("Text").Label("AD", 9, kWhiteText);
  // The helper goes on the root and not on the hidden canvas, so hiding the canvas does not switch
  // the helper off.
  root.Add<MirelCrossPromoHelper>().canvas = canvas.GetNode();
}

}  // namespace App::Content
