// Components that arrange the active children of their node after each frame's late updates. They write the
// children's anchors, positions and sizes, so animate a wrapper inside a child rather than the child itself.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

// What a child asks of the row or column that it is in.
class LayoutElement final : public Component {
 public:
  // Where one is above zero it stands in for the child's own size.
  float minWidth = 0;
  float minHeight = 0;
  // Its share of the length that is left over.
  float flexible = 0;
  bool ignoreLayout = false;

  auto Authored() { return std::tie(minWidth, minHeight, flexible, ignoreLayout); }
};

class LayoutGroup : public Component {
 public:
  // For those who cannot wait for the end of the frame.
  void Arrange();

  Vec2 padding{0};
  // Where the children sit when there is room to spare: (0, 0) is bottom-left, (1, 1) top-right.
  Vec2 alignment{0.5f};
  // Makes its own rectangle just long enough for the children (a grid: tall enough).
  bool fitContent = false;

  auto Authored() { return std::tie(padding, alignment, fitContent); }

 protected:
  virtual void Place(const std::vector<RectTransform*>& children, RectTransform& own) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Children keep their own size, except that in a row a child with a Text is as wide as that text, room permitting.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool shareLength = false;  // the children divide the whole length equally
  bool fillAcross = false;   // the children span the other axis

  auto Authored() { return std::tuple_cat(LayoutGroup::Authored(), std::tie(spacing, shareLength, fillAcross)); }

 protected:
  explicit LinearLayout(int axis) : _axis(axis) {}

 private:
  void Place(const std::vector<RectTransform*>& children, RectTransform& own) override;

  int _axis;
};

// Left to right.
class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

// Top to bottom.
class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

// Equal cells, row by row from the top-left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0: as many as fit

  auto Authored() { return std::tuple_cat(LayoutGroup::Authored(), std::tie(cellSize, spacing, columns)); }

 private:
  void Place(const std::vector<RectTransform*>& children, RectTransform& own) override;
};

}  // namespace Engine
