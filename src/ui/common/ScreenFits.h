// Components that keep a screen composed for 9:16 usable on every other shape.
#pragma once

#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Stretches its rect over the part of the screen that the banner leaves free.
class SimpeSafeArea : public Component {
 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }
  void Fit();

  ObjectItem<RectTransform> _rectTransform;
  Vec2 _fittedScreen{0};
  Rect _fittedArea;
};

// On a screen wider than 9:16, shrinks its stretched rect to the 9:16 width and lengthens it to fill the height again.
class SimpleInnerArea : public Component {
 private:
  void OnLateUpdate() override;

  ObjectItem<RectTransform> _rectTransform;
};

// Keeps the width that an orthographic camera shows at 9:16 on every phone-shaped screen.
class OrthoResize : public Component {
 public:
  float orth_size = 3;
  Ref<Camera> camera;  // its own when not set

  auto Authored() { return std::tie(orth_size, camera); }

 private:
  void OnLateUpdate() override;
};

// The same for a perspective camera.
class PerspectiveResize : public Component {
 public:
  float fov = 60;
  Ref<Camera> camera;  // its own when not set

  auto Authored() { return std::tie(fov, camera); }

 private:
  void OnLateUpdate() override;
};

// Makes the orthographic camera on its node show what an overlay canvas shows on a screen of any shape, so that the
// things on a stage stay under the buttons that belong to them.
class CanvasMatchedCamera : public Component {
 public:
  // The canvas's reference size, in world units.
  Vec2 viewSize{1};

  auto Authored() { return std::tie(viewSize); }

 private:
  void OnLateUpdate() override;
};

}  // namespace App::Layer::Game::UI
