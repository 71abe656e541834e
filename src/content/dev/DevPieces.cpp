/*
 * Makes the parts that developer scenes have in common: a titled canvas, a sky at order 0 beneath
 * it, and a pad of key buttons. A scene takes the canvas that AddDevCanvas or AddDevPage returns
 * and hands it to AddKeyPad. A click on the pad is posted to Input as key events, so a scene needs
 * to handle keys only and no clicks.
 */
#include "content/dev/DevPieces.h"

#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

namespace App::Content {
namespace {

using namespace Theme;

// Press and release are posted together, so a click leaves no key held down.
void Strike(std::string_view key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
}

void AddKey(Ui pad, const KeyHint& hint) {
  // The name also tells apart two buttons for one key, such as "1" and "Shift+1" on the same pad.
  const std::string name = hint.withShift ? "Shift+" + hint.key : hint.key;
  // The size of 1 is a filler, because the pad's grid sets the size of its cells.
  const Ui key = MakeFlatButton(pad.Child(name, Vec2{1}), hint.meaning);
  key.At("Text").Inset(0, 0, 0, 12).Get<Text>().fontSize = 12;
  key.Child("Key").Span({0, 0.56f}, {1, 0.96f}).Label(name, 10, kInkText.Colored(kPlayer));
  // The hint is copied into the handler, since the vector it comes from may be a temporary that is
  // gone by the first click.
  key.Get<Button>().OnClick.Add([hint] {
    if (hint.withShift) Strike("Left Shift");
    Strike(hint.key);
  });
}

}  // namespace

Ui AddDevCanvas(Node& parent, const std::string& title) {
  const Ui canvas = Ui::Overlay(parent, "Canvas", kPhoneCanvas, Order::kDeveloper);
  const Ui plate = canvas.Child("Title", Anchor::kTop, {0, -20}, {200, 26}).Round(kNight.WithAlpha(0.7f));
  plate.Child("Text").Label(title, 14, kWhiteText);
  return canvas;
}

void AddSkyBackdrop(Node& parent) {
  Ui::Overlay(parent, "Backdrop", kPhoneCanvas, 0).Child("Sky").Solid(kWhite).Gradient(Color::Hex(0x8fd4ff), kPlayer);
}

Ui AddDevPage(Node& parent, const std::string& title) {
  AddSkyBackdrop(parent);
  return AddDevCanvas(parent, title);
}

void AddKeyPad(Ui canvas, const std::vector<KeyHint>& hints) {
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{92, 36};
  constexpr float kGap = 5;
  // Rounds up: 10 hints give 13 / 4 = 3 rows. The pad is then 4 * 97 + 5 = 393 wide and 3 * 41 + 5
  // = 128 high, and its centre at 70 puts it 6 above the bottom edge.
  const int rows = (static_cast<int>(hints.size()) + kColumns - 1) / kColumns;
  const Vec2 size = Vec2{kColumns, rows} * (kCell + kGap) + kGap;
  const Ui pad = canvas.Child("Keys", Anchor::kBottom, {0, size.y / 2 + 6}, size).Round(kNight.WithAlpha(0.7f), 12);
  pad.Grid(kCell, Vec2{kGap}, kColumns);
  for (const KeyHint& hint : hints) AddKey(pad, hint);
}

}  // namespace App::Content
