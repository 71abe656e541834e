/*
 * Walks a canvas depth first, a parent before its children, and hands the visitor what each node
 * inherits: the product of the alphas, whether it takes hits, and the clip. This state is passed
 * by value, so what a node changes reaches its own branch and not its siblings.
 */
#include "engine/ui/detail/CanvasWalk.h"

#include <algorithm>

#include "engine/ui/detail/Shown.h"

namespace Engine {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Rectangles that do not meet get a size of zero instead of a negative one: 0..10 and 20..30
  // give 10 - 20, raised to 0.
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2{0});
  return {min.x, min.y, size.x, size.y};
}

void Walk(Node& node, const Canvas& canvas, Inherited inherited, const CanvasVisitor& visit) {
  const RectTransform* rect = nullptr;
  bool masks = false;
  // These classes are final, and comparing types is much cheaper than a cast for each of them.
  for (const auto& owned : node.Components()) {
    const Component& component = *owned;
    const std::type_info& type = typeid(component);
    if (type == typeid(RectTransform)) {
      rect = static_cast<const RectTransform*>(&component);
    } else if (type == typeid(Canvas) && &component != &canvas) {
      // A nested canvas ends the walk for its whole branch, before the visitor sees it.
      return;
    } else if (type == typeid(CanvasGroup) && component.IsEnabled()) {
      const auto& group = static_cast<const CanvasGroup&>(component);
      inherited.alpha *= Clamp01(group.alpha);
      inherited.takesHits &= group.takesHits;
    } else if (type == typeid(RectMask) && component.IsEnabled()) {
      masks = canvas.IsOverlay();
    }
  }
  // Waits for the end of the loop, since the mask may stand before the RectTransform among the
  // components.
  if (masks && rect)
    inherited.clip = inherited.clip ? Overlap(*inherited.clip, rect->ScreenRect()) : rect->ScreenRect();

  if (!visit(node, rect, inherited)) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActiveSelf()) Walk(node.Child(i), canvas, inherited, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit) { Walk(canvas.GetNode(), canvas, {}, visit); }

std::vector<Ref<Canvas>> CanvasesInOrder() {
  std::vector<Ref<Canvas>> canvases = Shown<Canvas>::All();
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->Order(); });
  return canvases;
}

}  // namespace Engine
