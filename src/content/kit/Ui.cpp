/*
 * Carries out the chained calls with which builders make UI nodes. A Ui holds just a node pointer
 * and a unit, and each call changes the node at once, so there is no final build step. The unit is
 * settled when the first handle is made and passed on unchanged by Child and At. Order matters in
 * a chain: Gradient, Wrap and the alignments need the component that an earlier call added, and
 * Inset and Shift start from the rectangle as it stands.
 */
#include "content/kit/Ui.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace App::Content {
namespace {

// Only the height counts: the phone canvas gives 1 and the battle canvas 1920 / 720, about 2.67.
float UnitOf(Vec2 referenceSize) { return referenceSize.y / Theme::kPhoneCanvas.y; }

float UnitAround(const Node& node) {
  const auto* canvas = node.GetInParents<Canvas>();
  // A node with no canvas above it, or under one in world space, counts in phone units.
  return canvas && canvas->IsOverlay() ? UnitOf(canvas->ReferenceSize()) : 1;
}

Image& AddImage(Node& node, std::string_view sprite, Color tint) {
  auto& image = node.Add<Image>();
  if (!sprite.empty()) image.sprite = Sprite::Load(sprite);
  image.color = tint;
  return image;
}

// The sprite is round: its quarters become the corners.
void AddSliced(Node& node, std::string_view sprite, Color tint, float radius) {
  // A border of one half cuts the sprite through its middle, which leaves no flat part between the
  // corners.
  AddImage(node, sprite, tint).slice = {.border = 0.5f, .size = radius};
}

}  // namespace

Ui::Ui(Node& node) : Ui(node, UnitAround(node)) {}

Ui::Ui(Node& node, Vec2 referenceSize) : Ui(node, UnitOf(referenceSize)) {}

Ui::Ui(Node& node, float unit) : _node(&node), _unit(unit) { RectTransform::Of(node); }

Ui Ui::Overlay(Node& parent, std::string name, Vec2 referenceSize, int order) {
  // The reference size is passed in because the Canvas that UnitAround would look for is added
  // only on the next line.
  const Ui canvas(parent.AddChild(std::move(name)), referenceSize);
  canvas.Add<Canvas>().SetOverlay(referenceSize, order);
  return canvas;
}

Ui Ui::World(Node& parent, std::string name, Vec2 size, float worldPerUnit) {
  const Ui canvas(parent.AddChild(std::move(name)), Theme::kPhoneCanvas);
  canvas.Add<Canvas>().SetWorldSpace();
  canvas.GetRect().SetSize(size);
  // The rectangle keeps its canvas size and the scale turns it into scene lengths: 300 units at
  // 0.01 are 3 world units wide.
  return canvas.Scale(worldPerUnit);
}

Ui Ui::Child(std::string name) const { return Ui(_node->AddChild(std::move(name)), _unit).Span({0, 0}, {1, 1}); }

Ui Ui::Child(std::string name, Vec2 anchor, Vec2 position, Vec2 size) const {
  return Ui(_node->AddChild(std::move(name)), _unit).Place(anchor, position, size);
}

Ui Ui::At(std::string_view path) const { return Ui(_node->Require(path), _unit); }

Ui Ui::Place(Vec2 anchor, Vec2 position, Vec2 size) const {
  GetRect().SetAnchor(anchor).SetSizeDelta(size).SetAnchoredPosition(position);
  return *this;
}

Ui Ui::Span(Vec2 min, Vec2 max) const {
  // Zero offsets discard any earlier Inset or Shift, so call Span before those.
  GetRect().SetAnchors(min, max).SetOffsets({0, 0}, {0, 0});
  return *this;
}

Ui Ui::Inset(float left, float bottom, float right, float top) const {
  RectTransform& rect = GetRect();
  // The lower left corner, measured from the anchors. A centred node of 100 by 40 has it at (-50,
  // -20), and Inset(2) gives offsets of (-48, -18) and (48, 18). Starting from the present
  // rectangle makes repeated insets add up.
  const Vec2 min = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
  rect.SetOffsets(min + Vec2{left, bottom}, min + rect.SizeDelta() - Vec2{right, top});
  return *this;
}

Ui Ui::Shift(Vec2 offset) const {
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + offset);
  return *this;
}

Ui Ui::Pivot(Vec2 pivot) const {
  GetRect().SetPivot(pivot);
  return *this;
}

Ui Ui::Rotate(float degrees) const {
  _node->SetLocalEuler({0, 0, degrees});
  return *this;
}

Ui Ui::Scale(float scale) const {
  _node->SetLocalScale(scale);
  return *this;
}

Ui Ui::Mirror() const {
  // Multiplies the present scale, so a second Mirror undoes the first. Scale overwrites it, so a
  // Scale after Mirror loses the flip.
  _node->SetLocalScale(_node->LocalScale() * Vec3{-1, 1, 1});
  return *this;
}

Ui Ui::Hidden() const {
  _node->SetActive(false);
  return *this;
}

Ui Ui::Picture(std::string_view sprite, Color tint) const {
  AddImage(*_node, sprite, tint).keepAspect = true;
  return *this;
}

Ui Ui::Backdrop(std::string_view sprite, Color tint) const {
  AddImage(*_node, sprite, tint);
  return *this;
}

Ui Ui::Solid(Color color) const {
  AddImage(*_node, {}, color).solid = true;
  return *this;
}

Ui Ui::Round(Color color, float radius) const {
  AddSliced(*_node, "ui/disc", color, radius);
  return *this;
}

Ui Ui::Rim(Color color, float radius) const {
  AddSliced(*_node, "ui/ring", color, radius);
  return *this;
}

Ui Ui::Soft(Color color, float blur) const {
  AddSliced(*_node, "ui/glow", color, blur);
  return *this;
}

Ui Ui::Gradient(Color top, Color bottom) const {
  auto& image = Get<Image>();
  image.topShade = top;
  image.bottomShade = bottom;
  return *this;
}

Ui Ui::Label(std::string text, float fontSize, const Theme::TextStyle& style) const {
  auto& label = Add<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = style.color;
  label.outlineColor = style.outline;
  label.outlineWidth = style.outlineWidth;
  label.shadowDrop = style.shadowDrop;
  return *this;
}

Ui Ui::AlignLeft() const {
  Get<Text>().align = Text::Align::Left;
  return *this;
}

Ui Ui::AlignRight() const {
  Get<Text>().align = Text::Align::Right;
  return *this;
}

Ui Ui::Wrap() const {
  Get<Text>().wrap = true;
  return *this;
}

Ui Ui::TakeHits() const {
  // Call this after the graphic is added. Called first, it finds none and adds a HitArea, and a
  // picture added later is not the one marked.
  auto* graphic = _node->Get<Graphic>();
  (graphic ? *graphic : Add<HitArea>()).takesHits = true;
  return *this;
}

Ui Ui::Group(float alpha) const {
  // An existing group is reused, so a repeated call just changes its alpha.
  auto* group = _node->Get<CanvasGroup>();
  (group ? *group : Add<CanvasGroup>()).alpha = alpha;
  return *this;
}

Ui Ui::Mask() const { return With<RectMask>(); }

Ui Ui::Row(float spacing) const {
  Add<HorizontalLayout>().spacing = spacing;
  return *this;
}

Ui Ui::Column(float spacing) const {
  Add<VerticalLayout>().spacing = spacing;
  return *this;
}

Ui Ui::Grid(Vec2 cellSize, Vec2 spacing, int columns) const {
  auto& grid = Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  grid.columns = columns;
  return *this;
}

Ui Ui::Spin(float secondsPerTurn) const {
  Clip turn{.seconds = secondsPerTurn, .loop = true};
  // Linear easing keeps the speed even across the loop's join, and -360 degrees ends in the pose
  // that it began with.
  Add<Animator>().SetClip(turn.Rotate("", {{0, kZero}, {secondsPerTurn, {0, 0, -360}, EaseType::Linear}}));
  return *this;
}

Ui Ui::Pulse(float peakScale, float seconds) const {
  Clip beat{.seconds = seconds, .loop = true};
  // Starts and ends at 1 so that the loop has no jump: Pulse(1.1, 2) peaks at 1.1 after one
  // second.
  Add<Animator>().SetClip(beat.Grow("", {{0, 1}, {seconds / 2, peakScale}, {seconds, 1}}));
  return *this;
}

}  // namespace App::Content
