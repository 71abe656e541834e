/*
 * Builds the level-up cards: a wrapper holding a button paid in coins and a hidden twin paid by
 * watching a video. Both buttons go through MakeButton, which calls the fill functions here once
 * for each look, so every look gets its own icon, title, level and price. AddCard is shared by all
 * cards and takes the two button components as template arguments. The total card also gets a
 * burst of arrows, placed from the same position as the card.
 */
#include "content/home/LevelUpCards.h"

#include "engine/anim/Animator.h"
#include "ui/common/PowerUpArrowUIAnim.h"
#include "ui/home/LevelUpBtn.h"
#include "ui/home/TotalLevelUpEffect.h"

namespace App::Content {
namespace {

using namespace Layer::Game::UI;

// Each call gives the same rectangle, so a well, a row of stars and a price made with it lie
// exactly on top of one another.
Ui AddPriceSlot(Ui inner, std::string name) { return inner.Child(std::move(name), Anchor::kBottom, {0, 16}, {82, 23}); }

// Everything but the price.
Ui AddInner(const ButtonLook& look, std::string name, const CardFace& face) {
  const Ui inner = look.obj.Child(std::move(name));
  // The shine waits out of sight: 36 wide and centred at -65, it ends at -47, beyond the left edge
  // of the masked area on a card 98 wide. Widen the card and it has to start further out.
  inner.Child("Fade").Inset(2).Mask().Child("FadeImg", Anchor::kCenter, {-65, 0}, {36, 100}).Backdrop("home/shine");
  inner.Child("Icon", Anchor::kTop, {0, -11}, {50, 50}).Picture(face.sprite);
  inner.Child("Title", Anchor::kTop, {0, -43}, {86, 20}).Label(face.title, 14, look.text);
  inner.Child("Lv", Anchor::kTop, {0, -60}, {84, 24}).Label("", 17, look.text.Edged(Theme::kNight));
  inner.Child("UpgradePop", Anchor::kTopRight, {-9, -6}, {28, 28}).Child("Content").Picture("home/rise");
  return inner;
}

void FillCoinLook(const ButtonLook& look, const CardFace& face) {
  const Ui inner = AddInner(look, "LevelUpButtonInner", face);
  // Normal and pressed share this layout, with the price on a dark well. The "0" just fills the
  // label until a real price is written.
  if (look.state != Button::State::Disabled) {
    AddPriceSlot(inner, "Well").Round(face.swatch.edge.WithAlpha(0.55f));
    MakePrice(AddPriceSlot(inner, "Price").Inset(3, 1, 3, 1), "0", look.text);
    return;
  }
  // A price that cannot be paid is red, which needs white behind it. At the highest level it goes, and bares the stars.
  look.obj.Group(1);
  const Ui stars = AddPriceSlot(inner, "Stars").Row(1);
  for (int star = 0; star < 3; ++star) stars.Child("Star", {19, 19}).Picture("ui/star");
  // Must come after the stars, since its white plate is what covers them while a price is shown.
  const Ui price = AddPriceSlot(inner, "Price").Round(kWhite);
  MakePrice(price.Inset(0, 1, 0, 1), "0", Theme::kWhiteText);
}

void FillAdLook(const ButtonLook& look, const CardFace& face) {
  const Ui inner = AddInner(look, "LevelUpAdButtonInner", face);
  // Takes its colour from the text outline, which MakeButton sets to the edge of the look being
  // built. The video button is green, or grey when disabled, so the edge of the card's own swatch
  // would not match.
  AddPriceSlot(inner, "Well").Round(look.text.outline.WithAlpha(0.55f));
  const Ui price = AddPriceSlot(inner, "Price").Row(3);
  price.Child("Video", {24, 24}).Picture("ui/video");
  price.Child("Text", {44, 22}).Label("FREE", 15, look.text);
}

template <class CoinButton, class AdButton>
void AddCard(Ui area, const std::string& name, Vec2 position, const CardFace& face) {
  const Ui wrap = area.Child(name, Anchor::kBottom, position, kCardSize);
  // The names derive from the card's: "LevelUpInk" gives "LevelUpInkButton" and
  // "AdLevelUpInkButton". Both fill the same wrapper, so the video twin starts hidden.
  const Ui byCoin = wrap.Child(name + "Button").With<CoinButton>();
  const Ui byAd = wrap.Child("Ad" + name + "Button").Hidden().With<AdButton>();
  // Capturing by reference works because MakeButton runs the content before it returns and does
  // not need it afterwards.
  MakeButton(byCoin, face.swatch, [&](const ButtonLook& look) { FillCoinLook(look, face); });
  MakeButton(byAd, Theme::kGreenSwatch, [&](const ButtonLook& look) { FillAdLook(look, face); });
}

void AddBurst(Ui area, Vec2 cardPosition) {
  // The rules scatter the arrows over a box 160 wide and 135 above this node: shrink and sink it onto the card.
  constexpr float kScale = 0.6f;
  // At 0.6 the box of arrows comes to 96 by 81, about the width of a card. The node starts 50
  // below the card's position.
  const Ui effect = area.Child("TotalLevelUpEffect", Anchor::kBottom, cardPosition - Vec2{0, 50}, {0, 0});
  effect.Add<Home::TotalLevelUpEffect>();
  effect.Child("src").Scale(kScale);

  // A hidden template: one arrow with its own animator and clip.
  const Ui sprite = effect.Child("res").Hidden().Child("Eff", {96, 96}).With<PowerUpArrowUIAnim>();
  sprite.Child("Arrow").Picture("home/rise");
  Clip rise{.seconds = 1};
  // The arrow pops up to full size in 0.15 seconds, climbs for the whole second and is gone by
  // 0.95, before the clip ends.
  rise.Move("Arrow", {{0, kZero}, {1, {0, 420, 0}, EaseType::OutQuad}})
      .Grow("Arrow", {{0, 0}, {0.15f, 1, EaseType::OutBack}})
      .Fade("Arrow", {{0.5f, 1}, {0.95f, 0}});
  sprite.Add<Animator>().SetClip(std::move(rise));
}

}  // namespace

void AddStatCard(Ui area, const std::string& name, Vec2 position, const CardFace& face) {
  AddCard<Home::LevelUpBtn, Home::LevelUpAdBtn>(area, name, position, face);
}

void AddTotalCard(Ui area, Vec2 position, const CardFace& face) {
  AddCard<Home::TotalLevelUpBtn, Home::TotalLevelUpAdBtn>(area, "LevelUpTotal", position, face);
  AddBurst(area, position);
}

}  // namespace App::Content
