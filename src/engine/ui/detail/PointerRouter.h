#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

// Follows one finger from frame to frame and tells the pointer targets about it.
class PointerRouter {
 public:
  void Dispatch();

 private:
  void Press(Vec2 position);
  void Drag(Vec2 position);
  void Release(bool clicked);
  void Hover(Node* node);
  bool HandOverToScrollView(Vec2 position);

  Ref<Node> _pressed;
  Ref<Node> _hovered;
  Vec2 _pressedAt{0};
};

}  // namespace Engine
