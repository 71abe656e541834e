/*
 * Finds what lies under a screen point. RaycastAll walks the overlay canvases and collects the
 * nodes that take hits there, and ReceiverAt climbs from the topmost of them to a pointer target.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/CanvasWalk.h"

namespace Engine::Pointer {
namespace {

// One enabled component that takes hits is enough, whether a graphic or a target that needs none.
bool TakesHits(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    if (!component->IsEnabled()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->takesHits;
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->TakesHits();
  });
}

}  // namespace

std::vector<Node*> RaycastAll(Vec2 screenPoint) {
  std::vector<Node*> hits;
  for (const Ref<Canvas>& canvas : CanvasesInOrder()) {
    if (!canvas->IsOverlay()) continue;
    WalkCanvas(*canvas, [&](Node& node, const RectTransform* rect, const Inherited& inherited) {
      if (!inherited.takesHits || (inherited.clip && !inherited.clip->Contains(screenPoint))) return false;
      if (rect && rect->ContainsScreenPoint(screenPoint) && TakesHits(node)) hits.push_back(&node);
      return true;
    });
  }
  // While a frame hold has an overlay, nodes outside it cannot be hit.
  if (const Node* overlay = FrameHold::Overlay()) {
    std::erase_if(hits, [&](const Node* hit) { return !hit->IsWithin(*overlay); });
  }
  // Hits were gathered in painting order, so the last one is on top.
  std::ranges::reverse(hits);
  return hits;
}

Node* ReceiverAt(Vec2 screenPoint) {
  const std::vector<Node*> hits = RaycastAll(screenPoint);
  // Only the topmost hit counts: if nothing from it upwards is a target, the press does not fall
  // through to the hits beneath.
  const PointerTarget* target = hits.empty() ? nullptr : hits.front()->GetInParents<PointerTarget>();
  return target ? &target->GetNode() : nullptr;
}

}  // namespace Engine::Pointer
