/*
 * Builds one cell of the shop's grid out of stacked layers. The cell itself paints only the faint
 * empty slot, while everything that belongs to an item hangs under one child, "Wrap", so hiding
 * that child leaves just the slot. Dimming follows the shade: a small component on the picture
 * reads each frame whether the shade is switched on and tints the picture to match.
 */
#include "content/shop/ShopCell.h"

#include "ui/home/shop/SelectIcon.h"

namespace App::Content {
namespace {

constexpr float kRadius = 14;

// Dims an item's picture for as long as its cell's shade shows. A shade laid over the picture would wash it out.
class DimsWith : public Component {
 public:
  Ref<Node> shade;

  auto Authored() { return std::tie(shade); }

 private:
  void OnLateUpdate() override {
    // The colour is written every frame, so a tint set elsewhere on this picture does not last.
    // Running late means that a shade switched during the same frame's update already counts.
    GetNode().Get<Graphic>()->color = shade->IsActiveSelf() ? Color::Hex(0xc2c6ea) : kWhite;
  }
};

Ui AddFrame(Ui wrap, std::string name, Color color) {
  const Ui frame = wrap.Child(std::move(name)).Inset(-3.5f).Rim(Theme::kInk, kRadius + 4);
  frame.Child("Line").Inset(1.5f).Rim(color, kRadius + 4);
  return frame;
}

void AddAdBadge(Ui wrap) {
  const Theme::Swatch& green = Theme::kGreenSwatch;
  const Ui badge = wrap.Child("Ad", Anchor::kBottom, {0, 14}, {68, 21}).Child("Content").Group().Round(green.edge);
  badge.Child("Face").Inset(1.5f).Round(green.face);
  badge.Child("Video", Anchor::kLeft, {15, 0}, {20, 20}).Picture("ui/video");
  badge.Child("Text").Inset(26, 0, 5, 0).Label("GET", 13, Theme::kOutlinedText.Edged(green.edge));
}

}  // namespace

void BuildShopCell(Ui cell) {
  // What is left to see of an empty slot.
  cell.Round(Theme::kNight.WithAlpha(0.16f), kRadius).Add<Layer::Game::UI::AvatarSelect::ShopSelectIcon>();

  const Ui wrap = cell.Child("Wrap");
  const Ui card = wrap.Child("Button").Round(Theme::kWhiteSwatch.lip, kRadius);
  const Ui face = card.Child("Face").Inset(0, 4, 0, 0).Round(kWhite, kRadius).Gradient(kWhite, Theme::kMist);
  card.Add<Button>().tinted = face.Get<Graphic>();
  const Ui shade = wrap.Child("Mask").Inset(-0.5f).Round(Color::Hex(0x232c6b), kRadius);
  shade.Child("Face").Inset(0, 4, 0, 0).Round(kWhite, kRadius).Gradient(Color::Hex(0x414fab), Color::Hex(0x6476d6));
  // The shade was added before the picture and so lies behind it. DimsWith needs the shade's node
  // before its first late update, because it reads it unconditionally.
  wrap.Child("Cut").Inset(3, 6, 3, 2).Mask().Child("Img").Picture().Add<DimsWith>().shade = shade.GetNode();

  AddFrame(wrap, "ActiveSubFrame", Theme::kCoin);
  const Ui tick = AddFrame(wrap, "ActiveFrame", Theme::kGo).Child("Tick", Anchor::kTopRight, {-9, -9}, {26, 26});
  tick.Round(Theme::kInk).Child("Face").Inset(2).Round(kWhite).Child("Check").Inset(2).Picture("ui/check");
  wrap.Child("Lock", Anchor::kTopRight, {-14, -15}, {23, 23}).Picture("ui/lock");
  AddAdBadge(wrap);
}

}  // namespace App::Content
