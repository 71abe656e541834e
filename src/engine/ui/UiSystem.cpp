/*
 * Runs the UI's share of a frame. DispatchEvents fits the canvases before it routes input,
 * UpdateLayout refreshes the controls and then arranges the layout groups, and CollectDrawings
 * paints the showing canvases into draw lists that are reused from frame to frame.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/detail/Font.h"
#include "engine/ui/detail/Painter.h"
#include "engine/ui/detail/PointerRouter.h"
#include "engine/ui/detail/Shown.h"

namespace Engine::UiSystem {
namespace {

// Kept from frame to frame for the sake of their buffers.
struct Drawings {
  std::vector<CanvasDrawing> all;
};

void FitCanvases() {
  for (const Ref<Canvas>& canvas : Shown<Canvas>::All()) {
    if (canvas) canvas->FitToScreen();
  }
}

void ArrangeGroups() {
  std::vector<std::pair<int, LayoutGroup*>> byDepth;
  for (LayoutGroup* group : Shown<LayoutGroup>::All()) {
    if (!group) continue;
    int depth = 0;
    for (const Node* node = &group->GetNode(); node; node = node->Parent()) ++depth;
    byDepth.emplace_back(depth, group);
  }
  std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });

  // Sizes that come from content travel up; then places travel down.
  for (const auto& [depth, group] : byDepth | std::views::reverse) {
    // Deepest first, so an outer group finds its inner groups already sized. These groups are
    // arranged again below, once their parents have placed them.
    if (group->fitContent) group->Arrange();
  }
  for (const auto& [depth, group] : byDepth) group->Arrange();
}

void Paint(const Canvas& canvas, CanvasDrawing& drawing) {
  drawing.space = canvas.IsOverlay() ? CanvasDrawing::Space::Overlay : CanvasDrawing::Space::World;
  drawing.node = &canvas.GetNode();
  drawing.order = canvas.Order();
  DrawList& list = drawing.list;
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();

  WalkCanvas(canvas, [&](Node& node, const RectTransform* rect, const Inherited& inherited) {
    // Children multiply this alpha by values of at most 1, so the whole branch is invisible and
    // can be skipped.
    if (inherited.alpha <= 0) return false;
    // A plain node paints nothing itself, but its children may.
    if (!rect) return true;
    Painter painter(list, canvas, node, inherited);
    for (const auto& component : node.Components()) {
      auto* graphic = component.get() == rect ? nullptr : dynamic_cast<Graphic*>(component.get());
      if (graphic && graphic->IsEnabled() && graphic->color.a > 0) graphic->Paint(painter, rect->LocalRect());
    }
    return true;
  });
}

}  // namespace

void DispatchEvents() {
  FitCanvases();
  PerRun<PointerRouter>().Dispatch();
}

void UpdateLayout() {
  FitCanvases();
  // First, because a button's look may show a layout group.
  for (const Ref<Control>& control : Shown<Control>::All()) {
    if (control && control->IsActiveAndEnabled()) control->UpdateLook();
  }
  ArrangeGroups();
}

const std::vector<CanvasDrawing>& CollectDrawings() {
  // Must come before painting, because it can destroy the pages that glyph pictures and last
  // frame's batches point to.
  PerRun<Font>().TrimPages();
  std::vector<CanvasDrawing>& drawings = PerRun<Drawings>().all;
  size_t count = 0;
  for (const Ref<Canvas>& canvas : CanvasesInOrder()) {
    if (count == drawings.size()) drawings.emplace_back();
    Paint(*canvas, drawings[count]);
    // An empty drawing does not advance the count, so the next canvas overwrites it, and the
    // resize drops what is left over.
    if (!drawings[count].list.indices.empty()) ++count;
  }
  drawings.resize(count);
  return drawings;
}

}  // namespace Engine::UiSystem
