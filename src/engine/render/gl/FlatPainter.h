#pragma once

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/FrameStats.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace Engine::Gl {

// Paints unlit triangles: canvases, sprites, particles, shadows and the sky. They are gathered until something about
// them changes, so call Flush before touching any other drawing state.
class FlatPainter {
 public:
  FlatPainter(TextureStore& textures, FrameStats& stats);

  void Begin(const Mat4& toClipSpace);
  void Paint(const DrawList& list);
  void Paint(const QuadBatch& batch);
  void Flush();

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;  // premultiplied
  };
  struct State {
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    bool onTop = false;
    bool operator==(const State&) const = default;
  };

  void Require(const State& state);

  TextureStore& _textures;
  FrameStats& _stats;
  Program _plain;
  Program _textured;
  VertexArray _layout;
  Buffer _vertexBuffer;
  Buffer _indexBuffer;

  Mat4 _toClipSpace{1};
  State _state;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace Engine::Gl
