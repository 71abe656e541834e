/*
 * Gathers flat triangles and draws each run that shares the same state with one call. Both Paint
 * methods announce their state through Require, which flushes what was gathered under another one,
 * and then append vertices and indices. Flush uploads the lists, draws them and empties them, so
 * the last triangles appear only after a closing Flush.
 */
#include "engine/render/gl/FlatPainter.h"

#include <algorithm>
#include <span>

namespace Engine::Gl {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = uv;
  vColor = color;
  gl_Position = toClipSpace * vec4(position, 1);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
  result = vColor;
#ifdef TEXTURED
  result *= texture(picture, vUv);
#endif
})";

// With premultiplied blending, light that hides nothing behind it is simply a colour without alpha.
Vec4 Premultiplied(Color color, bool additive = false) {
  const float alpha = Clamp01(color.a);
  // White at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5), or (0.5, 0.5, 0.5, 0) when additive. Both
  // kinds can therefore share a draw call.
  return {Vec3{color.r, color.g, color.b} * alpha, additive ? 0 : alpha};
}

void Scissor(const Rect& clip) {
  const glm::ivec2 min = glm::round(clip.Min());
  // Rounding the edges instead of the size lets neighbouring clips meet without a gap: 10.4 to
  // 20.6 becomes 10 to 21, 11 pixels wide. The maximum turns a reversed rectangle into an empty
  // one, as glScissor rejects negative sizes.
  const glm::ivec2 size = glm::max(glm::ivec2{glm::round(clip.Max())} - min, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

FlatPainter::FlatPainter(TextureStore& textures, FrameStats& stats)
    : _textures(textures),
      _stats(stats),
      _plain(kVertexShader, kFragmentShader),
      _textured(kVertexShader, kFragmentShader, "#define TEXTURED") {
  // The vertex array records these attributes together with their buffer, so Flush only has to
  // bind it again.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  FloatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPainter::Begin(const Mat4& toClipSpace) {
  // What has been gathered still belongs to the old matrix.
  Flush();
  _toClipSpace = toClipSpace;
}

void FlatPainter::Paint(const DrawList& list) {
  size_t next = 0;
  for (const DrawList::Batch& batch : list.batches) {
    const std::span indices = std::span{list.indices}.subspan(next, batch.indexCount);
    next += indices.size();
    // minmax needs at least one index, and an empty batch should not cause a flush.
    if (indices.empty()) continue;

    Require({batch.texture, batch.clip});
    const auto [first, last] = std::ranges::minmax(indices);
    // Only the vertices between the lowest and highest index are copied, and the indices move
    // along: with 20 vertices gathered, a batch using 8 to 11 gets 20 to 23. This must precede the
    // copying, since it counts from the present number of vertices.
    for (uint32_t index : indices) _indices.push_back(index - first + _vertices.size());
    for (const DrawList::Vertex& vertex : std::span{list.vertices}.subspan(first, last - first + 1)) {
      _vertices.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color)});
    }
  }
}

void FlatPainter::Paint(const QuadBatch& batch) {
  Require({.texture = batch.region.texture, .onTop = batch.onTop});
  for (const QuadBatch::Quad& quad : batch.quads) {
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(_vertices.size() + corner);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      // Corner (0, 0) lands at center - right + up and takes uvTopLeft, so `right` and `up` each
      // reach from the centre to an edge.
      _vertices.push_back({quad.center + quad.right * (2 * corner.x - 1) + quad.up * (1 - 2 * corner.y),
                           glm::mix(batch.region.uvTopLeft, batch.region.uvBottomRight, corner),
                           Premultiplied(quad.color, batch.additive)});
    }
  }
}

void FlatPainter::Require(const State& state) {
  // Flush draws with `_state`, so the new state may be stored only afterwards.
  if (state != _state) Flush();
  _state = state;
}

void FlatPainter::Flush() {
  if (_indices.empty()) return;

  Program& program = _state.texture ? _textured : _plain;
  program.Use();
  program.Set("toClipSpace", _toClipSpace);
  if (_state.texture) _textures.Bind(*_state.texture, TextureStore::Use::Picture);
  // MeshPainter may have left culling on, which would hide a quad seen from behind.
  glDisable(GL_CULL_FACE);
  if (_state.clip) Scissor(*_state.clip);
  if (_state.onTop) glDepthFunc(GL_ALWAYS);

  // The element buffer binding is part of the vertex array, so the layout has to be bound before
  // the indices are uploaded.
  glBindVertexArray(_layout);
  Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, _indices.size(), GL_UNSIGNED_INT, nullptr);
  ++_stats.drawCalls;
  _stats.triangles += _indices.size() / 3;

  // Depth function and scissor go back to what other drawing expects. Culling stays off, as
  // MeshPainter sets it for each batch.
  if (_state.onTop) glDepthFunc(GL_LEQUAL);
  if (_state.clip) glDisable(GL_SCISSOR_TEST);
  _vertices.clear();
  _indices.clear();
}

}  // namespace Engine::Gl
