/*
 * Arranges child rectangles in rows, columns and grids. Arrange picks the children that take part
 * and hands them to the Place of the concrete layout. A linear layout collects a Wish for each
 * child, settles the lengths against the room and then walks along its axis, while a grid derives
 * every place from the child's index. Both finish in Put, which writes the child's anchors, size
 * and position.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/detail/Shown.h"

namespace Engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};

// `offset` runs right and down, from the parent's top-left corner to the child's.
void Put(RectTransform& child, Vec2 offset, Vec2 size) {
  if (child.AnchorMin() != kTopLeft || child.AnchorMax() != kTopLeft) child.SetAnchor(kTopLeft);
  if (child.Size() != size) child.SetSize(size);
  // Moves from the top-left corner to the pivot. An offset of (10, 10) for a 100 x 40 child with a
  // centered pivot gives (60, -30).
  child.SetAnchoredPosition(Vec2{offset.x, -offset.y} + (child.Pivot() - kTopLeft) * size);
}

void SetLength(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  if (size != rect.Size()) rect.SetSize(size);
}

// The share of the spare room that lies left of and above the children.
Vec2 Lead(Vec2 alignment) { return {alignment.x, 1 - alignment.y}; }

struct Wish {
  Vec2 size;
  float flexible = 0;
  bool canShrink = false;
};

Wish WishOf(const RectTransform& child, int axis) {
  Wish wish{child.Size()};
  if (auto* text = child.GetNode().Get<Text>(); text && axis == 0) {
    // The text is measured afresh because the child's current width may be the result of an
    // earlier squeeze.
    wish.size.x = text->PreferredSize().x;
    wish.canShrink = true;
  }
  if (const auto* element = child.GetNode().Get<LayoutElement>()) {
    // For a text the minimum is a floor, so 80 wide with a minimum of 120 becomes 120 and 150
    // stays. Other children take the minimum as their width, even if they are wider now.
    if (element->minWidth > 0) wish.size.x = std::max(element->minWidth, wish.canShrink ? wish.size.x : 0);
    if (element->minHeight > 0) wish.size.y = element->minHeight;
    wish.flexible = element->flexible;
    // Or the length that it was given last time would count as its wish.
    if (wish.flexible > 0) wish.size[axis] = axis == 0 ? element->minWidth : element->minHeight;
  }
  return wish;
}

float TotalLength(const std::vector<Wish>& wishes, int axis) {
  float total = 0;
  for (const Wish& wish : wishes) total += wish.size[axis];
  return total;
}

// Spare length goes to the flexible children; a shortfall is taken from the texts.
void Settle(std::vector<Wish>& wishes, int axis, float length) {
  const float spare = length - TotalLength(wishes, axis);
  const auto weight = [&](const Wish& wish) {
    return spare > 0 ? wish.flexible : wish.canShrink ? wish.size[axis] : 0;
  };
  float weights = 0;
  for (const Wish& wish : wishes) weights += weight(wish);
  // Nobody can give or take, so the wishes stand; this also avoids dividing by zero.
  if (weights == 0) return;
  for (Wish& wish : wishes) wish.size[axis] = std::max(1.f, wish.size[axis] + spare * weight(wish) / weights);
}

}  // namespace

void LayoutGroup::Arrange() {
  std::vector<RectTransform*> children;
  for (Node* child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    auto* rect = child->Get<RectTransform>();
    const auto* element = child->Get<LayoutElement>();
    if (rect && !(element && element->ignoreLayout)) children.push_back(rect);
  }
  Place(children, RectTransform::Of(GetNode()));
}

void LayoutGroup::OnEnable() { Shown<LayoutGroup>::Add(*this); }

void LayoutGroup::OnDisable() { Shown<LayoutGroup>::Remove(*this); }

void LinearLayout::Place(const std::vector<RectTransform*>& children, RectTransform& own) {
  const int across = 1 - _axis;
  const auto count = static_cast<float>(children.size());
  const float gaps = spacing * std::max(0.f, count - 1);
  std::vector<Wish> wishes;
  for (const RectTransform* child : children) wishes.push_back(WishOf(*child, _axis));
  // Must come before the room is measured, since it changes the layout's own size.
  if (fitContent) SetLength(own, _axis, TotalLength(wishes, _axis) + gaps + 2 * padding[_axis]);

  const Vec2 room = own.Size() - 2.f * padding;
  for (Wish& wish : wishes) {
    if (shareLength) wish.size[_axis] = (room[_axis] - gaps) / count;
    if (fillAcross) wish.size[across] = room[across];
  }
  // Shared lengths already fill the room, and a fitted rectangle already matches its children.
  if (!shareLength && !fitContent) Settle(wishes, _axis, room[_axis] - gaps);

  const Vec2 lead = Lead(alignment);
  Vec2 offset;
  // If the children overflow, the difference is negative and the alignment splits the overrun: at
  // 0.5 they stick out equally at both ends.
  offset[_axis] = padding[_axis] + (room[_axis] - gaps - TotalLength(wishes, _axis)) * lead[_axis];
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = wishes[i].size;
    offset[across] = padding[across] + (room[across] - size[across]) * lead[across];
    Put(*children[i], offset, size);
    offset[_axis] += size[_axis] + spacing;
  }
}

void GridLayout::Place(const std::vector<RectTransform*>& children, RectTransform& own) {
  const Vec2 step = cellSize + spacing;
  const int count = static_cast<int>(children.size());
  // A row has one gap fewer than cells, so one spacing is added first: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The small term keeps a rounding error from losing the last
  // cell.
  const int fitting = static_cast<int>((own.Size().x - 2 * padding.x + spacing.x) / step.x + 0.001f);
  // At least one per row, because the row count below divides by it.
  const int perRow = columns > 0 ? columns : std::max(1, fitting);
  // Rows round up, so 7 cells at 3 per row make 3 rows. Without children the block is minus one
  // spacing, which the fit below clamps to zero.
  const Vec2 block = Vec2{std::min(count, perRow), (count + perRow - 1) / perRow} * step - spacing;
  if (fitContent) SetLength(own, 1, std::max(0.f, block.y) + 2 * padding.y);

  const Vec2 start = padding + (own.Size() - 2.f * padding - block) * Lead(alignment);
  for (int i = 0; i < count; ++i) Put(*children[i], start + Vec2{i % perRow, i / perRow} * step, cellSize);
}

}  // namespace Engine
