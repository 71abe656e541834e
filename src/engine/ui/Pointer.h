// How touches reach the UI. A touch lands on the topmost thing that takes hits, and its events go to the first node
// from there upwards that has a PointerTarget. Positions are screen pixels.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class PointerTarget : public Component {
 public:
  // Whether it takes hits over its node's rectangle without the help of a graphic.
  virtual bool TakesHits() const { return false; }

  virtual void OnPointerDown(Vec2 /*position*/) {}
  // In every later frame of the press, wherever the finger is.
  virtual void OnPointerDrag(Vec2 /*position*/) {}
  // The press is over, for whatever reason.
  virtual void OnPointerUp() {}
  // After OnPointerUp, when the finger was lifted over this target.
  virtual void OnPointerClick() {}
  // A finger came down on, or slid onto, this node or one below it.
  virtual void OnPointerEnter() {}
};

// Raw pointer events for whoever wants to listen. Its node or one below needs a graphic that takes hits.
class PointerHooks final : public PointerTarget {
 public:
  Event<> OnDown;
  Event<> OnUp;
  Event<> OnEnter;

 private:
  void OnPointerDown(Vec2) override { OnDown(); }
  void OnPointerUp() override { OnUp(); }
  void OnPointerEnter() override { OnEnter(); }
};

namespace Pointer {
// Every node that takes hits at this point, topmost first.
std::vector<Node*> RaycastAll(Vec2 screenPoint);
// The node whose targets a press at this point would go to; null when there is none.
Node* ReceiverAt(Vec2 screenPoint);
}  // namespace Pointer

}  // namespace Engine
