// Components that keep a UI element at an aspect ratio (width over height), every frame.
#pragma once

#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace App {

// Reaches the aspect by scaling, so the element's rect and its children's layout stay as authored.
class AspectFitterScale : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  void RequestUpdate();

  AspectMode aspect_mode = AspectMode::None;
  float aspect = 1;

  auto Authored() { return std::tie(aspect_mode, aspect); }

 private:
  void OnUpdate() override { RequestUpdate(); }
  void FitToParent(Vec2 size);
};

// Reaches the aspect by setting the minimum size of the node's layout element whenever its rect changes.
class AspectLayoutElementController : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };

  void RequestUpdate();

  AspectMode aspect_mode = AspectMode::None;
  float aspect = 1;

  auto Authored() { return std::tie(aspect_mode, aspect); }

 private:
  void OnUpdate() override { RequestUpdate(); }

  Vec2 _cacheSize{0};
};

namespace Lib {

// Scales a stretched element by how much taller than 9:16 the screen is, and offsets its height to match.
class SimpleInnerAreaFixedSize : public Component {
 public:
  // Optional: shows the scale and the offset.
  Ref<Text> s_size;

  auto Authored() { return std::tie(s_size); }

 private:
  void OnLateUpdate() override;
};

}  // namespace Lib
}  // namespace App
