#include "ui/common/ScreenFits.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace App::Layer::Game::UI {
namespace {

// Width over height.
constexpr float kDesignAspect = 9.f / 16;
constexpr float kWidestPhoneAspect = 0.7f;
constexpr float kWidestFovDegrees = 170;

bool HasScreen() { return Screen::Width() > 0 && Screen::Height() > 0; }

float Aspect() { return HasScreen() ? Screen::Size().x / Screen::Size().y : kDesignAspect; }

// How much more height a camera must show to keep the width that it has at 9:16.
float HeightFactor() { return Aspect() <= kWidestPhoneAspect ? kDesignAspect / Aspect() : 1; }

}  // namespace

void SimpeSafeArea::Fit() {
  // The banner arrives some time after the start, so the area can change while the screen does not.
  const Rect area = Screen::SafeArea();
  if (!HasScreen() || (Screen::Size() == _fittedScreen && area == _fittedArea)) return;

  _fittedScreen = Screen::Size();
  _fittedArea = area;
  _rectTransform.Require(this).SetAnchors(area.Min() / _fittedScreen, area.Max() / _fittedScreen);
}

void SimpleInnerArea::OnLateUpdate() {
  RectTransform& rect = _rectTransform.Require(this);
  const float shrink = std::min(kDesignAspect / Aspect(), 1.f);
  const Vec3 scale{shrink, shrink, 1};
  if (GetNode().LocalScale() != scale) GetNode().SetLocalScale(scale);

  // The height includes the last delta, so over a few frames it settles at the parent's height over `shrink`.
  const Vec2 sizeDelta{0, rect.Size().y * (1 - shrink)};
  constexpr float kSettled = 1e-5f;
  if (Length(sizeDelta - rect.SizeDelta()) >= kSettled) rect.SetSizeDelta(sizeDelta);
}

void OrthoResize::OnLateUpdate() {
  if (!camera) camera = GetNode().Get<Camera>();
  camera->orthographicSize = orth_size * HeightFactor();
}

void PerspectiveResize::OnLateUpdate() {
  if (!camera) camera = GetNode().Get<Camera>();
  if (Aspect() > kWidestPhoneAspect) {
    camera->fieldOfView = fov;
    return;
  }
  const float halfSine = HeightFactor() * std::sin(fov / 2 * kDegToRad);
  camera->fieldOfView = std::min(2 * std::asin(std::min(halfSine, 1.f)) * kRadToDeg, kWidestFovDegrees);
}

void CanvasMatchedCamera::OnLateUpdate() {
  Camera* camera = GetNode().Get<Camera>();
  const Vec2 pixels = camera->PixelSize();
  if (pixels.x > 0) camera->orthographicSize = std::max(viewSize.y, viewSize.x * pixels.y / pixels.x) / 2;
}

}  // namespace App::Layer::Game::UI
