/*
 * Builds the choose-one gift screen entirely on an overlay canvas, with no stage or camera of its
 * own. SelectGet sits on the hidden root, and SelectGetUI on the canvas holds the prize pictures.
 * The table leaves its grid empty and keeps a single finished card under the hidden "res" node.
 */
#include "content/kit/Icons.h"
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "engine/anim/Animator.h"
#include "ui/reward/SelectGet.h"
#include "ui/reward/select/SelectGetUI.h"
#include "ui/reward/select/SlideInWithFade.h"

namespace App::Content {
namespace {

using namespace Layer::Game;

constexpr Vec2 kRowSpot{0, -16};
constexpr Vec2 kTitleSpot{0, 176};
constexpr Vec2 kCardSize{116, 186};

// The cell keeps its place in the row and takes the touches, while everything that is seen hangs
// from the "Button" child. The deal can therefore move and tilt that child without disturbing the
// row.
void BuildCard(Ui cell) {
  cell.Group().With<SelectGetUICell>();
  const Ui card = cell.Child("Button");
  auto& deal = card.Add<SlideInWithFade>();
  deal.offset = {150, -420};
  deal.tiltDegrees = -70;

  card.Child("Glow").Inset(-22).Soft(Theme::kCoin.WithAlpha(0.55f), 44);
  const Ui face = card.Child("Face").Backdrop("rewards/card");
  MakeSunburst(card.Child("Halo", Anchor::kCenter, {0, 20}, Vec2{128}));

  // The bob is in canvas units, so the icon rises by 6 of them, not by 6 world units.
  Clip bob{.seconds = 2.2f, .loop = true};
  const Ui icon = card.Child("IconSprite", Anchor::kCenter, {0, 18}, Vec2{104}).Picture();
  icon.Add<Animator>().SetClip(bob.Move("", {{0, kZero}, {1.1f, kUp * 6.f}, {2.2f, kZero}}));

  const Ui tag = card.Child("Tag", Anchor::kBottom, {0, 31}, {88, 34}).Round(Theme::kGreenSwatch.edge, 12);
  tag.Child("Face").Inset(2, 5, 2, 2).Round(Theme::kGo, 10);
  tag.Child("Text").Shift({0, 2}).Label("PICK", 19, Theme::kOutlinedText.Edged(Theme::kGreenSwatch.edge));

  // The button is on the cell but tints the card's face, so the face has to be built before this.
  auto& button = cell.Add<Button>();
  button.tinted = face.Get<Graphic>();
  button.colors.disabled = kWhite;  // a card that is still being dealt looks no different
}

void BuildBackdrop(Ui backdrop) {
  backdrop.Solid(kWhite).Gradient(Color::Hex(0x3b1f9e), Color::Hex(0xe0559f)).TakeHits().Group();
  MakeSunburst(backdrop.Child("Rays", Anchor::kCenter, kRowSpot, Vec2{1000}), kWhite.WithAlpha(0.3f));

  // Each twinkle gets a period 0.17 seconds longer than the last, from 1.2 up to 2.22 for the
  // seventh, so they don't pulse in step.
  float seconds = 1.2f;
  // The third number is the size of the twinkle, not a depth.
  for (Vec3 twinkle : {Vec3{-150, 296, 24},
                       {128, 310, 16},
                       {172, 246, 20},
                       {-176, 238, 14},
                       {-140, -246, 20},
                       {156, -258, 26},
                       {24, -282, 14}}) {
    backdrop.Child("Twinkle", Anchor::kCenter, Vec2{twinkle}, Vec2{twinkle.z})
        .Picture("ui/sparkle")
        .Pulse(0.3f, seconds);
    seconds += 0.17f;
  }
}

void BuildTable(Ui table) {
  const Theme::Swatch& cloth = Theme::kOrangeSwatch;
  const Ui ribbon = table.Child("TitleBGImage", Anchor::kCenter, kTitleSpot, {380, 70}).Group();
  ribbon.Child("Gift", Anchor::kTop, {0, 32}, Vec2{88}).Picture("battle/gift");
  MakeRibbon(ribbon, cloth, "");
  table.Child("TitleText", Anchor::kCenter, kTitleSpot + Vec2{0, 4}, {280, 56})
      .Label("FREE GIFT!", 38, Theme::kOutlinedText.Edged(cloth.edge))
      .Group();

  // The span has no height of its own; the negative insets open it by 122 each way. The band is
  // thus 244 tall and shows 29 above and below the cards, which are 186.
  table.Child("GridBgImage")
      .Span({0, 0.5f}, {1, 0.5f})
      .Inset(0, -122, 0, -122)
      .Shift(kRowSpot)
      .Solid(Theme::kNight.WithAlpha(0.4f))
      .Group();
  table.Child("SelectGrid", Anchor::kCenter, kRowSpot, {Theme::kPhoneCanvas.x, kCardSize.y}).Row(13);
  table.Child("SubTitleText", Anchor::kCenter, {0, -190}, {360, 50}).Label("Choose one to keep", 29).Group();
  BuildCard(table.Child("res").Hidden().Child("Cell", kCardSize));
}

}  // namespace

void BuildSelectGet(Node& root) {
  root.SetActive(false).Add<SelectGet>();
  const Ui canvas = Ui::Overlay(root, "SelectGetUI", Theme::kPhoneCanvas, Theme::Order::kSelectGet);
  auto& view = canvas.Add<SelectGetUI>();
  view.ActorStringSprites = ActorIcons();
  view.WeaponStringSprites = WeaponIcons();
  view.coinSprites = CoinIcons();
  BuildBackdrop(canvas.Child("BG"));
  BuildTable(canvas.Child("Size"));
}

}  // namespace App::Content
