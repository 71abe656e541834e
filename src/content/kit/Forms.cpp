/*
 * Dresses nodes as form controls and wires each control's component to the child nodes that it
 * drives. The toggle and the slider measure the node's height when called, so it needs its final
 * size first. MakeBox frames the toggle and the input field, while the slider is a MakeBar with a
 * handle added.
 */
#include "content/kit/Forms.h"

#include "content/kit/Pieces.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace App::Content {
namespace {

void MakeBox(const Ui& ui) {
  const float unit = ui.Unit();
  ui.Round(Theme::kSlate, 8 * unit).Child("Inside").Inset(2 * unit).Round(kWhite, 6 * unit);
}

}  // namespace

Ui MakeToggle(Ui ui, const std::string& label, bool on, const Theme::TextStyle& style) {
  const float height = ui.Size().y;
  // At a height of 40 the box is 36 wide and centred at x = 20, so it ends at 38, clear of the
  // label that starts at 48.
  const Ui box = ui.Child("Background", Anchor::kLeft, {height / 2, 0}, Vec2{height * 0.9f});
  MakeBox(box);
  ui.Child("Label").Inset(height * 1.2f, 0, 0, 0).Label(label, height * 0.54f, style).AlignLeft();
  auto& toggle = ui.Add<Toggle>();
  toggle.checkMark = box.Child("Checkmark").Picture("ui/check").GetNode();
  toggle.tinted = box.At("Inside").Get<Graphic>();
  toggle.SetOn(on);
  return ui;
}

Ui MakeSlider(Ui ui, float value) {
  const float height = ui.Size().y;
  auto& slider = MakeBar(ui, Theme::kBlueSwatch.face, value).Get<Slider>();
  // The track stops half a height short of each side, which is where the centres of the bar's
  // round ends lie.
  const Ui track = ui.Child("Handle Slide Area").Inset(height / 2, 0, height / 2, 0);
  const Ui handle = track.Child("Handle", Vec2{height * 1.5f}).Round(Theme::kInk);
  handle.Child("Face").Inset(2 * ui.Unit()).Round(kWhite).Gradient(kWhite, Theme::kMist);
  slider.handle = handle.GetRect();
  slider.interactable = true;
  return ui;
}

Ui MakeInputField(Ui ui, const std::string& text) {
  const float unit = ui.Unit();
  MakeBox(ui);
  const Ui label = ui.Child("Text").Inset(9 * unit, 2 * unit, 9 * unit, 2 * unit);
  auto& field = ui.Add<InputField>();
  field.text = text;
  field.label = label.Label(text, 16 * unit, Theme::kInkText).AlignLeft().Get<Text>();
  field.caret =
      label.Child("Caret", Anchor::kLeft, {0, 0}, Vec2{2, 18} * unit).Solid(Theme::kPlayer).Hidden().GetRect();
  return ui;
}

Ui MakeScrollList(Ui ui) {
  const float unit = ui.Unit();
  const Ui viewport = ui.Round(Theme::kMist, 12 * unit).Child("Viewport").Inset(0, 3 * unit, 0, 3 * unit).Mask();
  // Anchored along the top edge with its pivot there, so the height that fitContent gives it grows
  // downwards.
  const Ui content = viewport.Child("Content").Span(Anchor::kTopLeft, Anchor::kTopRight).Pivot(Anchor::kTop);
  auto& column = content.Column(5 * unit).Get<VerticalLayout>();
  column.padding = Vec2{6, 3} * unit;
  column.fillAcross = true;
  column.fitContent = true;
  ui.Add<ScrollView>().content = content.GetRect();
  return content;
}

}  // namespace App::Content
