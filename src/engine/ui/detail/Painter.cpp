#include "engine/ui/detail/Painter.h"

#include <algorithm>

namespace Engine {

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
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
    _list.indices.insert(_list.indices.end(), {first, first + i, first + i + 1});
    batches.back().indexCount += 3;
  }
}

std::optional<float> Painter::PixelsPerUnit() const {
  if (!_canvas.IsOverlay()) return std::nullopt;
  const float canvasScale = _canvas.ScaleFactor();
  const float zoom = std::max(Length(Vec2{_toWorld[0]}), Length(Vec2{_toWorld[1]})) / canvasScale;
  return canvasScale * (zoom < 0.55f ? 0.5f : zoom < 1.4f ? 1.f : zoom < 2.4f ? 2.f : 3.f);
}

}  // namespace Engine
