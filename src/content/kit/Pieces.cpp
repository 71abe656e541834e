/*
 * Assembles the shared panels, ribbons, pills, bars and marks from layers of tinted shapes and
 * pictures. A node has one graphic, so each further layer is a child, added from back to front.
 * Several pieces measure the node's height when called, so resizing it later leaves their parts
 * with the old proportions.
 */
#include "content/kit/Pieces.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace App::Content {
namespace {

constexpr float kSunburstSecondsPerTurn = 18;
constexpr float kWorldFontSize = 40;

}  // namespace

Ui MakePanel(Ui ui, const Theme::Swatch& swatch) {
  const float unit = ui.Unit();
  const float radius = 24 * unit, edge = 2.5f * unit;
  ui.Child("Shadow").Inset(-20 * unit).Shift({0, -8 * unit}).Soft(Theme::kNight.WithAlpha(0.45f), 48 * unit);
  // TakeHits comes after Round so that it marks this image; with no graphic to find it would add a
  // HitArea instead.
  const Ui card = ui.Child("Card").Round(swatch.edge, radius).TakeHits();
  // Taking the edge off the radius keeps the inner and outer corners concentric: 24 outside and
  // 21.5 inside at a unit of 1.
  card.Child("Lip").Inset(edge).Round(swatch.lip, radius - edge);
  // Its bottom is raised 7 units more than the lip's, and that strip of lip is what shows as
  // thickness.
  card.Child("Face")
      .Inset(edge, edge + 7 * unit, edge, edge)
      .Round(kWhite, radius - edge)
      .Gradient(swatch.face, Mix(swatch.face, swatch.lip, 0.22f));
  return ui;
}

Ui MakeRibbon(Ui ui, const Theme::Swatch& swatch, const std::string& text) {
  const float height = ui.Size().y;
  const float edge = height * 0.035f, radius = height * 0.14f, overhang = height * 0.52f;
  for (float side : {-1.f, 1.f}) {
    // With a height of 100 the left tail covers x from 0 to 90 and the band starts at 52, so the
    // band hides the tail's inner 38.
    const Ui tail = ui.Child(side < 0 ? "LeftTail" : "RightTail", {0.5f + side / 2, 0.5f},
                             {-side * height * 0.45f, -height * 0.2f}, Vec2{height * 0.9f});
    tail.Backdrop("ui/ribbon_tail_edge", swatch.edge).Child("Cloth").Backdrop("ui/ribbon_tail", swatch.lip);
    if (side > 0) tail.Mirror();
  }
  const Ui band = ui.Child("Band").Inset(overhang, 0, overhang, 0).Round(swatch.edge, radius);
  band.Child("Hem").Inset(edge).Round(swatch.lip, radius - edge);
  band.Child("Cloth")
      .Inset(edge, edge + height * 0.08f, edge, edge)
      .Round(kWhite, radius - edge)
      .Gradient(Mix(swatch.face, kWhite, 0.22f), swatch.face);
  const float margin = overhang + height * 0.2f;
  ui.Child("Text")
      .Inset(margin, height * 0.12f, margin, 0)
      .Label(text, height * 0.54f, Theme::kOutlinedText.Edged(swatch.edge));
  return ui;
}

Ui MakeCoin(Ui ui) { return ui.Picture("ui/coin"); }

Ui MakePrice(Ui ui, const std::string& count, const Theme::TextStyle& style) {
  const float height = ui.Size().y;
  ui.Row(height * 0.12f);
  MakeCoin(ui.Child("Coin", Vec2{height * 0.92f}));
  ui.Child("Count", Vec2{height}).Label(count, height * 0.76f, style);
  return ui;
}

Ui MakePill(Ui ui, std::string_view sprite, const std::string& count) {
  const float height = ui.Size().y;
  ui.Child("Back").Inset(height * 0.1f, height * 0.06f, 0, height * 0.06f).Round(Theme::kInk.WithAlpha(0.62f));
  // Slightly taller than the pill: at a height of 100 it runs from -3 to 103, and the count starts
  // at 108.
  ui.Child("Icon", Anchor::kLeft, {height / 2, 0}, Vec2{height * 1.06f}).Picture(sprite);
  ui.Child("Count").Inset(height * 1.08f, 0, height * 0.3f, 0).Label(count, height * 0.56f, Theme::kWhiteText);
  return ui;
}

Ui MakeCoinPill(Ui ui) { return MakePill(ui, "ui/coin", "0").With<Button>(); }

Ui MakeBar(Ui ui, Color fill, float value) {
  // Thin bars get a thin edge and tall ones are capped: at a unit of 1, a height of 10 gives 1.6,
  // but 40 gives 3.5 and not 6.4.
  const float edge = std::min(ui.Size().y * 0.16f, 3.5f * ui.Unit());
  ui.Child("Background").Round(Theme::kInk);
  const Ui filled =
      ui.Child("Fill Area").Inset(edge).Child("Fill").Round(fill).Gradient(kWhite, {0.86f, 0.86f, 0.86f, 1});
  // A child of the fill, so it is as long as the fill is.
  filled.Child("Gloss")
      .Span({0, 0.56f}, {1, 0.86f})
      .Inset(edge * 1.5f, 0, edge * 1.5f, 0)
      .Round(kWhite.WithAlpha(0.35f));
  auto& slider = ui.Add<Slider>();
  slider.fill = filled.GetRect();
  slider.SetValue(value);
  slider.UpdateLook();
  return ui;
}

Ui MakeBadge(Ui ui) {
  ui.Child("Content").Picture("ui/badge");
  return ui;
}

Ui MakeDimmer(Ui ui, float darkness) { return ui.Solid(Theme::kNight.WithAlpha(darkness)).TakeHits().Group(); }

Ui MakeSunburst(Ui ui, Color color) {
  // Scales the colour's own alpha, so a fainter sunburst has a fainter glow: 0.5 gives 0.35.
  ui.Child("Glow").Span(Vec2{0.1f}, Vec2{0.9f}).Picture("ui/glow", color.WithAlpha(color.a * 0.7f));
  ui.Child("Rays").Picture("ui/sunburst", color).Spin(kSunburstSecondsPerTurn);
  return ui;
}

Ui AddWorldText(Node& parent, std::string name, const std::string& text, float height, const Theme::TextStyle& style) {
  // The font size stays at 40 and the node's scale does the rest: a height of 0.5 gives a scale of
  // 0.0125, and 40 * 0.0125 = 0.5.
  return Ui::World(parent, std::move(name), {0, 0}, height / kWorldFontSize).Label(text, kWorldFontSize, style);
}

}  // namespace App::Content
