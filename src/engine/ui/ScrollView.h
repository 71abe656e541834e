#pragma once

#include "engine/ui/Control.h"

namespace Engine {

// Drags its content up and down inside the content's parent, and lets it coast. A press on a button inside becomes a
// drag, and no click, once the finger has travelled a little.
class ScrollView final : public Control {
 public:
  void UpdateLook() override;

  // Anchored to the top of its parent, with its pivot at its own top.
  Ref<RectTransform> content;

  auto Authored() { return std::tuple_cat(Control::Authored(), std::tie(content)); }

 private:
  void OnDisable() override;
  void OnPointerDown(Vec2 position) override;
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp() override { _held = false; }
  void ScrollBy(float distance);

  bool _held = false;
  float _fingerY = 0;
  float _speed = 0;
};

}  // namespace Engine
