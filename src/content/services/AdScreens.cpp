/*
 * Builds the screens for a rewarded ad, an interstitial and a banner from one table of made-up
 * products. The two full-screen ads share MakeCard and differ in their timer and notices, while
 * the banner lays out its own strips. Every product gets a poster or strip under "Products", all
 * in the same place, and nothing here chooses which one shows. The name of a product is also the
 * name of its node.
 */
#include <array>
#include <cmath>

#include "content/kit/Kit.h"
#include "content/services/ServiceScreens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace App::Content {
namespace {

using namespace Theme;

// The texts are plain pointers, so they must outlive the table, as string literals do. The accent
// colours just the ribbon of the full poster; strips don't use it.
struct Product {
  const char* name;
  const char* slogan;
  const char* claim;
  const char* sprite;
  Color top;
  Color bottom;
  Swatch accent;
};

constexpr std::array kProducts{
    Product{"Fizzlemoon", "Melon soda from outer space", "Now with 40% more bubbles", "ads/soda",  //
            Color::Hex(0x3a2a9c), Color::Hex(0xe0569e), kGreenSwatch},
    Product{"Hoppalofts", "Sneakers that skip the stairs", "Gravity sold separately", "ads/sneaker",
            Color::Hex(0x1f6fe8), Color::Hex(0x74dcff), kOrangeSwatch},
    Product{"Snoozlepot", "The teapot that naps with you", "Brews in forty winks", "ads/teapot",  //
            Color::Hex(0x0e7f83), Color::Hex(0x7fdc8f), kPurpleSwatch},
};

// Motion for a card. Tweens and animators stand still with the game, so this keeps its own time.
class Drift : public Component {
 public:
  // With every value at 0 the node stays upright at its normal size. The swell is a share of that
  // size, and the phase is in radians.
  float spinDegreesPerSecond = 0;
  float swayDegrees = 0;
  float swell = 0;
  float phase = 0;

 private:
  // The pose is worked out afresh from the total time, so uneven frames add no error. It replaces
  // the node's own rotation and scale, so any set elsewhere are lost.
  void OnUpdate() override {
    constexpr float kRadiansPerSecond = 2.6f;
    _seconds += Time::UnscaledDelta();
    const float angle = phase + _seconds * kRadiansPerSecond;
    // The sway runs at half the angle, so one sway takes about 4.8 seconds and one swell about
    // 2.4. The spin is subtracted, which makes it clockwise.
    GetNode().SetLocalEuler({0, 0, swayDegrees * std::sin(angle / 2) - spinDegreesPerSecond * _seconds});
    GetNode().SetLocalScale(1 + swell * std::sin(angle));
  }

  float _seconds = 0;
};

void AddSparkles(Ui stage) {
  // The third number is the size.
  constexpr std::array<Vec3, 5> kPlacesAndSizes{
      {{-150, 96, 34}, {146, 120, 24}, {158, -44, 36}, {-156, -82, 22}, {-84, 142, 16}}};
  for (const Vec3& sparkle : kPlacesAndSizes) {
    Drift& drift =
        stage.Child("Sparkle", Anchor::kCenter, Vec2{sparkle}, Vec2{sparkle.z}).Picture("ui/sparkle").Add<Drift>();
    drift.swell = 0.35f;
    // The x position serves as a phase simply because it differs from sparkle to sparkle, which
    // keeps them out of step.
    drift.phase = sparkle.x;
  }
}

void AddPoster(Ui products, const Product& product) {
  Ui poster = products.Child(product.name).Solid(kWhite).Gradient(product.top, product.bottom);
  Ui stage = poster.Child("Stage", Anchor::kCenter, {0, 0}, {300, 300});
  // At 12 degrees a second, a full turn takes 30 seconds.
  stage.Child("Rays", {700, 700}).Picture("ui/sunburst", kWhite.WithAlpha(0.3f)).Add<Drift>().spinDegreesPerSecond = 12;
  stage.Child("Glow", {420, 420}).Picture("ui/glow", kWhite.WithAlpha(0.55f));
  AddSparkles(stage);
  Drift& hover = stage.Child("Picture", {272, 272}).Picture(product.sprite).Add<Drift>();
  hover.swayDegrees = 5;
  hover.swell = 0.03f;

  poster.Child("Name", Anchor::kCenter, {0, 236}, {370, 72}).Label(product.name, 54, kTitleText);
  poster.Child("Slogan", Anchor::kCenter, {0, 176}, {370, 32}).Label(product.slogan, 20);
  MakeRibbon(poster.Child("Claim", Anchor::kCenter, {0, -188}, {376, 54}), product.accent, product.claim);
}

// The corners and the text follow the height, so the node needs its size beforehand: 26 gives text
// of about 15, and the banner's 16 gives about 9.
Ui MakeAdMark(Ui ui) {
  ui.Round(kNight.WithAlpha(0.55f), ui.Size().y / 3).Child("Text").Label("AD", ui.Size().y * 0.58f, kWhiteText);
  return ui;
}

// The posters and the corner mark, on a canvas that takes every touch.
Ui MakeCard(Node& root) {
  root.Add<Canvas>().SetOverlay(kPhoneCanvas, Order::kAdCard);
  Ui card(root, kPhoneCanvas);
  // The products take the touches across the whole card. The mark and the close button are made
  // later, so they lie on top and the button can still be pressed.
  Ui products = card.Child("Products").TakeHits();
  for (const Product& product : kProducts) AddPoster(products, product);
  MakeAdMark(card.Child("Mark", Anchor::kTopLeft, {38, -38}, {44, 26}));
  MakeIconButton(card.Child("Close", Anchor::kTopRight, {-38, -40}, {48, 50}), kRedSwatch, "ui/close");
  return card;
}

// The distance is from the right edge to the timer's middle. At 96 it stands beside the close
// button, 58 to its left, which leaves a gap of 10. At 38 it covers the button's place, so just
// one of the two fits there at a time.
void AddTimer(Ui card, float fromRight) {
  Ui timer = card.Child("Timer", Anchor::kTopRight, {-fromRight, -39}, {48, 48}).Round(kNight.WithAlpha(0.55f));
  timer.Child("Ring").Inset(3).Picture("ui/ring").Get<Image>().fill = Image::Fill::Radial;
  timer.Child("Seconds").Label("", 22, kWhiteText);
}

// Both notices of a card take the same place at its foot.
void AddNotice(Ui card, std::string name, Color color, std::string_view icon, const std::string& text) {
  Ui notice = card.Child(std::move(name), Anchor::kBottom, {0, 66}, {340, 52}).Round(color).Row(10);
  notice.Child("Icon", {32, 32}).Picture(icon);
  notice.Child("Text", {260, 40}).Label(text, 18, kWhiteText);
}

void AddStrip(Ui products, const Product& product) {
  // The blend stops 55 percent of the way to the bottom colour, so a strip varies less than the
  // poster does.
  Ui strip = products.Child(product.name).Solid(kWhite).Gradient(product.top, Mix(product.top, product.bottom, 0.55f));
  // The glow is 130 tall in a bar of 50, and the bar's mask trims it.
  strip.Child("Glow", Anchor::kCenter, {-128, 0}, {130, 130}).Picture("ui/glow", kWhite.WithAlpha(0.6f));
  strip.Child("Picture", Anchor::kCenter, {-128, 0}, {46, 46}).Picture(product.sprite);
  strip.Child("Name", Anchor::kCenter, {30, 9}, {240, 26}).Label(product.name, 19).AlignLeft();
  strip.Child("Slogan", Anchor::kCenter, {32, -12}, {240, 18}).Label(product.slogan, 12, kWhiteText).AlignLeft();
}

}  // namespace

void BuildRewardedAd(Node& root) {
  Ui card = MakeCard(root);
  AddTimer(card, 96);
  AddNotice(card, "Waiting", kNight.WithAlpha(0.55f), "ui/video", "Watch to get your reward");
  AddNotice(card, "Finished", kGreenSwatch.edge, "ui/check", "Reward earned!");
}

void BuildInterstitialAd(Node& root) {
  Ui card = MakeCard(root);
  AddTimer(card, 38);
  AddNotice(card, "Waiting", kNight.WithAlpha(0.55f), "ui/video", "A short break");
  AddNotice(card, "Finished", kNight.WithAlpha(0.55f), "ui/play", "Close to keep playing");
}

void BuildBannerAd(Node& root) {
  constexpr float kHeight = 50;
  root.Add<Canvas>().SetOverlay(kPhoneCanvas, Order::kAdBanner);
  // The bar is tied to the foot of the canvas at full width, and the negative top inset raises it
  // to 50 tall.
  Ui bar = Ui(root, kPhoneCanvas).Child("Bar").Span({0, 0}, {1, 0}).Inset(0, 0, 0, -kHeight).TakeHits().Mask();
  Ui products = bar.Child("Products");
  for (const Product& product : kProducts) AddStrip(products, product);
  // The line is 2 tall and grows downwards from the top edge, since the mask would cut off
  // anything above it. It comes after the strips so that they don't cover it.
  bar.Child("Edge").Span({0, 1}, {1, 1}).Inset(0, -2, 0, 0).Solid(kInk);
  MakeAdMark(bar.Child("Mark", Anchor::kTopRight, {-20, -15}, {28, 16}));
}

}  // namespace App::Content
