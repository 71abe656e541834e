#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Listed.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

// Looks along its node's +z while it is active, ignoring the node's scale.
//
// Cameras and overlay canvases are painted in one order, `depth` against the canvas's order, a camera first when they
// are equal. The world's cameras are negative, so that a stage or a rain of coins can lie between or over canvases.
class Camera : public Listed<Camera> {
 public:
  enum class Clear {
    Sky,          // the gradient of its Environment
    Color,        // `backgroundColor`
    DepthOnly,    // draws over what is already there
    Transparent,  // for a `target`
  };

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the height in view
  float nearClip = 0.2f;
  float farClip = 300;
  LayerMask cullingMask = kAllLayers;
  int depth = -10;
  Clear clear = Clear::Sky;
  Color backgroundColor = kBlack;
  // Drawn into in place of the screen, before anything shows it: std::make_shared<Texture>(width, height, true).
  std::shared_ptr<Texture> target;

  // The camera through which the world is seen: of the active ones that draw layer 0 to the screen, the last painted.
  static Camera* Main();

  Vec2 PixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // Pixels from the bottom-left, and in z the distance ahead. Behind the camera z is negative and x and y are mirrored.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  auto Authored() {
    return std::tie(fieldOfView, orthographic, orthographicSize, nearClip, farClip, cullingMask, depth, clear,
                    backgroundColor, target);
  }
};

}  // namespace Engine
