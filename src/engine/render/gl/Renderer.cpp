/*
 * Draws a frame in a fixed order: first the cameras with a render target, then the screen's
 * cameras and overlay canvases sorted together, and last the requested captures. Each camera
 * paints its opaque meshes with depth writes on, then sky, shadows and see-through items that only
 * test against that depth. Colours are premultiplied throughout, to suit the one blend function
 * set in the constructor. The flat painter collects what it is given until Flush, so it must be
 * flushed before GL state changes or a mesh is painted in between.
 */
#include "engine/render/gl/Renderer.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Gl {
namespace {

// A shadow falls on whatever lies within this distance above or below its ground's height.
constexpr float kShadowReach = 0.04f;

// A camera or an overlay canvas.
struct ScreenLayer {
  int order = 0;
  const Camera* camera = nullptr;
  const CanvasDrawing* canvas = nullptr;

  bool HidesEarlierOnes() const { return camera && camera->clear != Camera::Clear::DepthOnly; }
};

// Cameras are added before canvases and the sort is stable, so at equal order a canvas lies over a
// camera.
std::vector<ScreenLayer> VisibleLayers(const std::vector<CanvasDrawing>& canvases) {
  std::vector<ScreenLayer> layers;
  for (const Camera* camera : Camera::AllActive()) {
    if (!camera->target) layers.push_back({camera->depth, camera});
  }
  for (const CanvasDrawing& canvas : canvases) {
    if (canvas.space == CanvasDrawing::Space::Overlay) layers.push_back({canvas.order, nullptr, &canvas});
  }
  std::ranges::stable_sort(layers, {}, &ScreenLayer::order);
  const auto cover = std::find_if(layers.rbegin(), layers.rend(), std::mem_fn(&ScreenLayer::HidesEarlierOnes));
  // The search runs backwards, so `cover` is the last layer that clears the picture, and
  // prev(base()) is the same layer seen forwards. In camera A, canvas, camera B, canvas, where
  // both cameras clear, the first two are dropped.
  if (cover != layers.rend()) layers.erase(layers.begin(), std::prev(cover.base()));
  return layers;
}

Sprite MakeSoftDot() {
  constexpr int kSize = 64;
  constexpr float kSolidCore = 0.4f;
  auto texture = std::make_shared<Texture>(kSize, kSize);
  for (int i = 0; i < kSize * kSize; ++i) {
    // Maps pixels 0 to 63 onto -1 to 1, so the radius is 1 at the middle of each side and the
    // corners stay empty.
    const float radius = Length(Vec2{i % kSize, i / kSize} * (2.f / (kSize - 1)) - 1.f);
    // All four channels get the same value, which is white with premultiplied alpha.
    std::fill_n(&texture->Pixels()[i * 4], 4,
                static_cast<uint8_t>(255 * (1 - glm::smoothstep(kSolidCore, 1.f, radius))));
  }
  return Sprite{texture};
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Level quads moved along the camera's lines of sight: they cover the same pixels, but lie higher by `rise`.
QuadBatch Raised(QuadBatch batch, float rise, const Camera& camera) {
  const Vec3 eye = camera.GetNode().Position(), forward = camera.GetNode().Forward();
  const auto sightOf = [&](const QuadBatch::Quad& quad) { return camera.orthographic ? forward : quad.center - eye; };
  // Drops quads seen from below or nearly edge-on. With the sight falling by at least
  // kShadowReach, `share` stays between -1 and 1 for a rise of that size, and the division cannot
  // hit zero.
  std::erase_if(batch.quads, [&](const QuadBatch::Quad& quad) { return sightOf(quad).y > -kShadowReach; });
  for (QuadBatch::Quad& quad : batch.quads) {
    // With the eye 10 above the quad, a rise of 0.04 gives 0.04 / -10 = -0.004: the quad moves
    // 0.4% of the way to the eye and shrinks by as much.
    const float share = rise / sightOf(quad).y;
    quad.center += sightOf(quad) * share;
    if (camera.orthographic) continue;
    quad.right *= 1 + share;
    quad.up *= 1 + share;
  }
  return batch;
}

}  // namespace

Renderer::Renderer(bool backdrops) : _backdrops(backdrops), _softDot(MakeSoftDot()) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Equal depths must pass, or the sky at the far plane would fail against the cleared depth.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

FrameStats Renderer::Draw() {
  _stats = {};
  _textures.DropOrphans();
  _meshes.DropOrphans();
  // A minimised window may report no size, but a surface needs at least one pixel each way.
  const glm::ivec2 size = glm::max(glm::ivec2{Screen::Width(), Screen::Height()}, 1);
  if (!_screen || _screen->Size() != size) _screen.emplace(size);

  const std::vector<CanvasDrawing>& canvases = UiSystem::CollectDrawings();
  // Targets come first, so that the screen shows this frame's pictures of them.
  DrawTargets(canvases);
  DrawScreen(canvases);
  SaveCaptures();
  return _stats;
}

void Renderer::DrawTargets(const std::vector<CanvasDrawing>& canvases) {
  std::vector<Camera*> cameras = Camera::AllActive();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->target; });
  // A camera that shows another one's target needs the higher depth to get this frame's picture.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (const Camera* camera : cameras) {
    // The reference stays good while drawing binds more textures, because Mirror holds each copy
    // by its own pointer.
    const Surface& surface = _textures.SurfaceOf(*camera->target);
    surface.DrawAntiAliased();
    DrawCamera(*camera, canvases);
    surface.Resolve();
  }
}

void Renderer::DrawScreen(const std::vector<CanvasDrawing>& canvases) {
  const std::vector<ScreenLayer> layers = VisibleLayers(canvases);
  // The canvases over the last camera do without anti-aliasing: their pictures have soft edges of their own.
  auto camerasLeft = std::ranges::count_if(layers, [](const ScreenLayer& layer) { return layer.camera != nullptr; });
  camerasLeft > 0 ? _screen->DrawAntiAliased() : _screen->DrawResolved();
  // Otherwise the first layer is a camera that clears or fills the picture itself.
  if (layers.empty() || !layers.front().HidesEarlierOnes()) ClearColor(_backdrops ? kBlack : kClear);

  for (const ScreenLayer& layer : layers) {
    if (layer.canvas) {
      DrawOverlay(*layer.canvas);
      continue;
    }
    DrawCamera(*layer.camera, canvases);
    if (--camerasLeft == 0) _screen->Resolve();
  }
}

void Renderer::DrawOverlay(const CanvasDrawing& canvas) {
  const Vec2 size = _screen->Size();
  Mat4 toClipSpace = glm::ortho(0.f, size.x, 0.f, size.y);
  toClipSpace[2][2] = 0;  // a widget that is turned out of the screen's plane must not be clipped
  // After the last Resolve the framebuffer has no depth buffer, and canvases simply cover each
  // other in layer order.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  _flat.Begin(toClipSpace);
  _flat.Paint(canvas.list);
  _flat.Flush();
}

void Renderer::DrawCamera(const Camera& camera, const std::vector<CanvasDrawing>& canvases) {
  ++_stats.cameras;
  const CameraView view{camera, canvases, _softDot};
  Camera::Clear clear = camera.clear;
  // Only the screen gives up its backdrops; render targets keep theirs.
  if (!_backdrops && !camera.target && clear != Camera::Clear::DepthOnly) clear = Camera::Clear::Transparent;
  Atmosphere atmosphere = view.GetAtmosphere();
  // Meshes fade into the sky's colours, so a plain background has to stand in for all three of
  // them.
  if (clear == Camera::Clear::Color)
    atmosphere.skyTop = atmosphere.skyMiddle = atmosphere.skyBottom = camera.backgroundColor;

  // Textures keep their top row first, so a target is drawn upside down.
  const bool upsideDown = camera.target != nullptr;
  const Mat4 flip = glm::scale(Mat4{1}, {1, upsideDown ? -1 : 1, 1});
  const Mat4 projection = flip * camera.ProjectionMatrix();

  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, and the previous camera left it off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (clear == Camera::Clear::Color) ClearColor(camera.backgroundColor);
  if (clear == Camera::Clear::Transparent) ClearColor(kClear);
  _meshes.Begin({view.ViewMatrix(), projection, atmosphere, static_cast<int>(camera.PixelSize().y), upsideDown});
  for (const MeshBatch& batch : view.Opaque()) _meshes.Paint(batch);

  glDepthMask(GL_FALSE);
  if (clear == Camera::Clear::Sky) DrawSky(atmosphere, flip);
  glEnable(GL_BLEND);
  // Must follow DrawSky, which begins the flat painter with a matrix of its own.
  _flat.Begin(projection * view.ViewMatrix());
  DrawShadows(view.Shadows(), camera);
  DrawSeeThroughs(view);
}

// At the far plane and after the opaque meshes, so that only what they leave open is painted.
void Renderer::DrawSky(const Atmosphere& atmosphere, const Mat4& flip) {
  // Three rows of two vertices, at y = -1, 0 and 1, make two quads that blend from bottom to
  // middle and from middle to top.
  DrawList sky{.indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}, .batches = {{.indexCount = 12}}};
  float y = -1;
  for (Color color : {atmosphere.skyBottom, atmosphere.skyMiddle, atmosphere.skyTop}) {
    for (float x : {-1.f, 1.f}) sky.vertices.push_back({.position = {x, y, 1}, .color = color});
    ++y;
  }
  _flat.Begin(flip);
  _flat.Paint(sky);
  _flat.Flush();
}

// A pixel is shaded only if the scene there is in front of a plane just under the ground (marked in the stencil) and
// behind one just over it. So a shadow stops where the ground does, without knowing anything about it.
void Renderer::DrawShadows(const QuadBatch& shadows, const Camera& camera) {
  if (shadows.quads.empty()) return;

  // For ground at height 0 the planes lie at -0.04 and 0.04. A box top at 0.5 hides the upper one,
  // and a floor at -1 seen through a gap lies behind the lower one, so neither is shaded.
  QuadBatch under = Raised(shadows, -kShadowReach, camera);
  under.region = {};
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Passes where the scene is nearer than the lower plane, and marks the stencil there without
  // touching colour.
  glDepthFunc(GL_GREATER);
  _flat.Paint(under);
  _flat.Flush();

  glStencilFunc(GL_EQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  _flat.Paint(Raised(shadows, kShadowReach, camera));
  // Has to happen while the stencil test is still on.
  _flat.Flush();
  glDisable(GL_STENCIL_TEST);
}

void Renderer::DrawSeeThroughs(const CameraView& view) {
  for (const CameraView::SeeThrough& item : view.SeeThroughs()) {
    if (const auto* meshes = std::get_if<MeshBatch>(&item.content)) {
      // Meshes are drawn at once, so flat items collected earlier must go out first to keep the
      // view's order.
      _flat.Flush();
      _meshes.Paint(*meshes);
    } else if (const auto* quads = std::get_if<QuadBatch>(&item.content)) {
      _flat.Paint(*quads);
    } else {
      _flat.Paint(*std::get<const DrawList*>(item.content));
    }
  }
  _flat.Flush();
}

void Renderer::SaveCaptures() const {
  for (const ScreenCapture::Order& order : ScreenCapture::TakeRequests()) {
    // Caught for each order, so one failed file stops neither the other captures nor the frame.
    try {
      _screen->Read().SavePng(order.file);
    } catch (const std::exception& error) {
      order.onFailure(error.what());
    }
  }
}

}  // namespace Engine::Gl
