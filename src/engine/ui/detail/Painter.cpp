/*
 * Turns polygons in a node's space into world-space triangles in the canvas's draw list, and
 * estimates how many screen pixels a unit covers so that callers can pick picture sizes.
 */
#include "engine/ui/detail/Painter.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

// For the camera that shows the point largest.
float PixelsPerWorldUnit(Vec3 point, int layer) {
  float most = 0;
  for (const Camera* camera : Camera::AllActive()) {
    const float ahead = Dot(point - camera->GetNode().Position(), camera->GetNode().Forward());
    if (!(camera->cullingMask & MaskOf(layer)) || ahead < camera->nearClip) continue;
    // A 90 degree view 1080 pixels high shows 540 pixels per unit at distance 1 and 54 at distance
    // 10. An orthographic view ignores the distance.
    const float atOneUnit = camera->ProjectionMatrix()[1][1] * camera->PixelSize().y / 2;
    most = std::max(most, camera->orthographic ? atOneUnit : atOneUnit / ahead);
  }
  return most;
}

}  // namespace

void Painter::Fan(const Texture* texture, std::span<const Corner> corners) {
  auto& batches = _list.batches;
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != _inherited.clip) {
    batches.push_back({texture, _inherited.clip});
  }

  const auto first = static_cast<uint32_t>(_list.vertices.size());
  for (const Corner& corner : corners) {
    _list.vertices.push_back({Vec3{_toWorld * Vec4{corner.position, 0, 1}}, corner.uv,
                              corner.color.WithAlpha(Clamp01(corner.color.a) * _inherited.alpha)});
  }
  // Four corners give the triangles 0 1 2 and 0 2 3.
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
    _list.indices.insert(_list.indices.end(), {first, first + i, first + i + 1});
    batches.back().indexCount += 3;
  }
}

float Painter::PixelsPerUnit() const {
  const float scale = std::max(Length(Vec3{_toWorld[0]}), Length(Vec3{_toWorld[1]}));
  if (!_canvas.IsOverlay()) return scale * PixelsPerWorldUnit(Vec3{_toWorld[3]}, _canvas.GetNode().Layer());
  const float canvasScale = _canvas.ScaleFactor();
  // The zoom snaps to a few steps, so an element that is being scaled does not ask for a new size
  // each frame: 1.2 counts as 1.
  const float zoom = scale / canvasScale;
  return canvasScale * (zoom < 0.55f ? 0.5f : zoom < 1.4f ? 1.f : zoom < 2.4f ? 2.f : 3.f);
}

}  // namespace Engine
