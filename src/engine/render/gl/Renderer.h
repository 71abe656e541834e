#pragma once

#include <optional>

#include "engine/render/gl/FlatPainter.h"
#include "engine/render/gl/MeshPainter.h"

namespace Engine::Gl {

// Draws the current run's cameras and canvases onto a surface of the screen's size.
// The context that it was made in must be current for every call, and for its destruction.
class Renderer {
 public:
  // Without `backdrops`, the screen's skies and background colours are left transparent.
  explicit Renderer(bool backdrops = true);

  FrameStats Draw();
  // Null before the first frame.
  const Surface* LastFrame() const { return _screen ? &*_screen : nullptr; }

 private:
  void DrawTargets(const std::vector<CanvasDrawing>& canvases);
  void DrawScreen(const std::vector<CanvasDrawing>& canvases);
  void DrawOverlay(const CanvasDrawing& canvas);
  void DrawCamera(const Camera& camera, const std::vector<CanvasDrawing>& canvases);
  void DrawSky(const Atmosphere& atmosphere, const Mat4& flip);
  void DrawShadows(const QuadBatch& shadows, const Camera& camera);
  void DrawSeeThroughs(const CameraView& view);
  void SaveCaptures() const;

  bool _backdrops;
  FrameStats _stats;
  Sprite _softDot;
  TextureStore _textures;
  FlatPainter _flat{_textures, _stats};
  MeshPainter _meshes{_textures, _stats};
  std::optional<Surface> _screen;
};

}  // namespace Engine::Gl
