#pragma once

#include <array>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class ParticleSystem;
class SpriteRenderer;

// Copies of one mesh that take a single draw call.
struct MeshBatch {
  struct Instance {
    glm::mat4x3 world;
    Color color;
  };

  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  bool mirrored = false;
  float distance = 0;  // to the far side of the nearest
  std::vector<Instance> instances;
};

// Unlit rectangles in the scene that share a picture.
struct QuadBatch {
  struct Quad {
    Vec3 center;
    Vec3 right;  // from the centre to the edges
    Vec3 up;
    Color color;
  };

  Sprite::Region region;
  bool additive = false;
  bool onTop = false;
  std::vector<Quad> quads;
};

// What one camera sees in this frame: culled, batched and in painting order. It makes no graphics calls.
class CameraView {
 public:
  struct SeeThrough {
    int order = 0;
    float distance = 0;
    std::variant<MeshBatch, QuadBatch, const DrawList*> content;
  };

  // `softDot` is the picture of shadows, and of particles that have none.
  CameraView(const Camera& camera, const std::vector<CanvasDrawing>& canvases, const Sprite& softDot);

  const Atmosphere& GetAtmosphere() const { return _atmosphere; }
  const Mat4& ViewMatrix() const { return _view; }
  // From near to far, so that hidden pixels are rejected early.
  const std::vector<MeshBatch>& Opaque() const { return _opaque; }
  // Each lies exactly at its ground's height.
  const QuadBatch& Shadows() const { return _shadows; }
  const std::vector<SeeThrough>& SeeThroughs() const { return _seeThroughs; }

 private:
  bool Sees(const Node& node) const { return _camera.cullingMask & MaskOf(node.Layer()); }
  bool Sees(Vec3 center, float radius) const;
  bool SeesBox(const Mesh& mesh, const Mat4& world) const;
  float DistanceTo(Vec3 point) const { return Dot(point - _eye, _axes[2]); }
  float PixelsPerUnit(float distance) const;

  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color color, int order = 0);
  MeshBatch& OpaqueBatch(const MeshBatch& like);
  void AddShadows();
  void AddSprite(const SpriteRenderer& renderer);
  void AddParticles(const ParticleSystem& system, const Sprite& softDot);
  void Sort();

  const Camera& _camera;
  Atmosphere _atmosphere;
  Mat4 _view;
  Vec3 _eye;
  glm::mat3 _axes;
  std::array<Vec4, 6> _frustum;
  float _pixelsPerUnitAhead;  // one unit from the camera

  std::vector<MeshBatch> _opaque;
  std::unordered_map<const Mesh*, std::vector<size_t>> _batchesOfMesh;
  QuadBatch _shadows;
  std::vector<SeeThrough> _seeThroughs;
};

}  // namespace Engine
