/*
 * Turns a camera's settings and its node's pose into matrices, and uses them to place world points
 * on its picture. The size comes from the target texture or else the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"

namespace Engine {

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllActive()) {
    if (camera->target || !(camera->cullingMask & MaskOf(0))) continue;
    if (!main || camera->depth >= main->depth) main = camera;
  }
  return main;
}

Vec2 Camera::PixelSize() const { return target ? Vec2{target->Width(), target->Height()} : Screen::Size(); }

Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(Inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // At least one pixel each way, so that an empty picture cannot make the aspect divide by zero.
  const Vec2 size = glm::max(PixelSize(), 1.f);
  const float aspect = size.x / size.y;
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
  const Vec2 half{orthographicSize * aspect, orthographicSize};
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 seen = ViewMatrix() * Vec4{world, 1};
  const Vec4 clip = ProjectionMatrix() * seen;
  // In perspective, w is the distance ahead, so a point level with the eye has no place on the
  // picture.
  if (clip.w == 0) return kZero;
  return {(Vec2{clip} / clip.w + 1.f) / 2.f * PixelSize(), seen.z};
}

}  // namespace Engine
