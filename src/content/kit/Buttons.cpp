/*
 * Builds buttons out of plain shapes. MakeButton works out one set of proportions and makes three
 * complete looks from it, normal, pressed and disabled, which it hands to the Button component;
 * just the normal one starts visible. The text and icon variants differ in the content callback
 * they pass, which runs once per look. The flat and link variants have no looks and give the
 * button a single graphic to tint instead.
 */
#include "content/kit/Buttons.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace App::Content {
namespace {

constexpr float kPressedDepth = 0.7f;  // of the lip

// Measures shared by all three looks: the corner radius, the height of the lip below the face and
// the width of the rim.
struct Shape {
  float radius;
  float lip;
  float edge;
};

Shape ShapeOf(const Ui& ui, std::optional<float> radius) {
  const float unit = ui.Unit();
  // Proportions follow the shorter side, within limits that grow with the unit. At unit 1 a 46 by
  // 48 button gets a radius of 13.3 and a lip of 4.1, while a 98 by 110 card hits the limits of 20
  // and 7. A radius given by the caller is not limited. The node needs its size before this runs.
  const float side = std::min(ui.Size().x, ui.Size().y);
  return {radius.value_or(std::clamp(side * 0.29f, 8 * unit, 20 * unit)), std::clamp(side * 0.09f, 3 * unit, 7 * unit),
          1.75f * unit};
}

Node& AddLook(const Ui& looks, std::string name, Button::State state, const Theme::Swatch& swatch, const Shape& shape,
              const ButtonContent& content) {
  // Pressing lowers the top by this much and takes the same amount off the visible lip, so the
  // face moves down without changing height. With a lip of 7 it sinks 4.9 and leaves 2.1 showing.
  // Content sized from the face therefore comes out the same in both looks.
  const float sunk = state == Button::State::Pressed ? shape.lip * kPressedDepth : 0;
  const float inner = shape.radius - shape.edge;
  const Ui look = looks.Child(std::move(name)).Inset(0, 0, 0, sunk);
  if (sunk == 0) look.Child("Shadow").Shift({0, -shape.lip * 0.55f}).Round(Theme::kNight.WithAlpha(0.2f), shape.radius);
  look.Child("Edge").Round(swatch.edge, shape.radius);
  look.Child("Lip").Inset(shape.edge).Round(swatch.lip, inner);

  const auto onFace = [&](std::string part) {
    // Used for the face and for the content holder, so the two cover the same area. The content is
    // a sibling of the face, not a child.
    return look.Child(std::move(part)).Inset(shape.edge).Inset(0, shape.lip - sunk, 0, 0);
  };
  const Ui face = onFace("Face").Round(kWhite, inner);
  const Color base = Mix(swatch.face, swatch.lip, sunk > 0 ? 0.35f : 0);
  face.Gradient(Mix(base, kWhite, 0.14f), Mix(base, swatch.lip, 0.14f));
  const float margin = shape.lip * 0.5f;
  face.Child("Gloss")
      .Inset(margin)
      .Round(kWhite, inner - margin)
      .Gradient(kWhite.WithAlpha(sunk > 0 ? 0.15f : 0.34f), kWhite.WithAlpha(-0.25f));

  const Ui obj = onFace("Obj");
  // Outlined in the edge colour of this look's swatch, so text on the disabled look gets a grey
  // edge without the callback having to check.
  if (content) content({obj, state, Theme::kOutlinedText.Edged(swatch.edge)});
  return state == Button::State::Normal ? look : look.Hidden();
}

}  // namespace

// The content runs three times, each time with a new parent, so it must build everything afresh
// and not move out of what it captured. The disabled look is grey whatever swatch is given.
// Returns the node passed in, not the "Button" child that holds the looks.
Ui MakeButton(Ui ui, const Theme::Swatch& swatch, const ButtonContent& content, std::optional<float> radius) {
  const Shape shape = ShapeOf(ui, radius);
  const Ui looks = ui.Child("Button");
  auto& button = ui.Add<Button>();
  button.normalLook = AddLook(looks, "Normal", Button::State::Normal, swatch, shape, content);
  button.pressedLook = AddLook(looks, "Pressed", Button::State::Pressed, swatch, shape, content);
  button.disabledLook = AddLook(looks, "Disabled", Button::State::Disabled, Theme::kGreySwatch, shape, content);
  return ui;
}

Ui MakeTextButton(Ui ui, const Theme::Swatch& swatch, const std::string& text) {
  return MakeButton(ui, swatch, [&](const ButtonLook& look) {
    const float height = look.obj.Size().y;
    // Outlined text is swapped for ink on a white face. The disabled look is left out because its
    // face is grey, even when the swatch is white.
    const bool onWhite = swatch.face == kWhite && look.state != Button::State::Disabled;
    look.obj.Child("Text")
        .Inset(height * 0.2f, 0, height * 0.2f, 0)
        .Label(text, height * 0.5f, onWhite ? Theme::kInkText : look.text);
  });
}

Ui MakeIconButton(Ui ui, const Theme::Swatch& swatch, std::string_view sprite, std::optional<float> radius) {
  const auto icon = [&](const ButtonLook& look) {
    // Anchored by share, so the icon fills the middle 78% of the face at whatever size the button
    // has.
    look.obj.Child("Icon").Span(Vec2{0.11f}, Vec2{0.89f}).Picture(sprite);
  };
  return MakeButton(ui, swatch, icon, radius);
}

Ui MakeIconTextButton(Ui ui, const Theme::Swatch& swatch, std::string_view sprite, const std::string& text) {
  return MakeButton(ui, swatch, [&](const ButtonLook& look) {
    const float height = look.obj.Size().y;
    // Padding, gap, icon and text are all shares of the face's height, so the row keeps its
    // proportions on larger buttons.
    const Ui row = look.obj.Child("Row").Inset(height * 0.2f, 0, height * 0.2f, 0).Row(height * 0.1f);
    row.Child("Icon", Vec2{height * 0.72f}).Picture(sprite);
    row.Child("Text", Vec2{height}).Label(text, height * 0.46f, look.text);
  });
}

Ui MakeFlatButton(Ui ui, const std::string& text, Color color) {
  const float unit = ui.Unit();
  // Round comes first because it supplies the graphic that Get then finds and the button tints.
  ui.Add<Button>().tinted = ui.Round(color, 8 * unit).Get<Graphic>();
  ui.Child("Text").Inset(6 * unit, 2 * unit, 6 * unit, 2 * unit).Label(text, 15 * unit, Theme::kInkText);
  return ui;
}

Ui MakeLinkButton(Ui ui, const std::string& text, const Theme::TextStyle& style) {
  // The text itself is what the button tints; no background is drawn.
  ui.Add<Button>().tinted = ui.Child("Text").Label(text, ui.Size().y * 0.5f, style).Get<Text>();
  return ui;
}

}  // namespace App::Content
