/*
 * Gathers in the constructor all that one camera will draw. Meshes, shadows, sprites, particles
 * and world canvases are taken in turn, tested against the layer mask and, canvases apart, the
 * frustum. Opaque meshes collect in batches, shadows in a batch of their own, and everything else
 * blended on one see-through list. Sorting comes last, because batches are looked up by index
 * while meshes are added. The result points at meshes, materials and canvas lists that it does not
 * own, so these must outlive it.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

using Quad = QuadBatch::Quad;

constexpr float kSmallestRadius = 0.3f;  // pixels
constexpr Color kShadowColor = Color::Hex(0x101a40);
constexpr float kShadowSpread = 1.3f;  // the soft edge lies half outside the radius
// In the caster's own sizes.
constexpr float kShadowFadeHeight = 4;
constexpr float kShadowLostDepth = 0.3f;

// A point is in view where -w <= x, y, z <= w in clip space, so the last row plus or minus another
// row gives a plane whose positive side is inside. Dividing by the normal's length makes the
// result a distance in world units, which can be compared with a radius.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  std::array<Vec4, 6> planes;
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    planes[i] = plane / Length(Vec3{plane});
  }
  return planes;
}

Vec3 ScaleOf(const Mat4& world) { return {Length(Vec3{world[0]}), Length(Vec3{world[1]}), Length(Vec3{world[2]})}; }

// Materials are compared by value, so renderers with equal copies still share; meshes are compared
// by address. Mirrored copies stay apart because mirroring reverses the winding of their
// triangles.
bool CanShareDrawCall(const MeshBatch& a, const MeshBatch& b) {
  return a.mesh == b.mesh && a.mirrored == b.mirrored && *a.material == *b.material;
}

// A rectangle in the plane of two unit axes, turned anticlockwise within it.
Quad TurnedQuad(Vec3 center, Vec3 right, Vec3 up, Vec2 size, float degrees, Color color) {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  return {center, (right * cos + up * sin) * size.x / 2.f, (up * cos - right * sin) * size.y / 2.f, color};
}

// A particle as it looks now, in world space.
ParticleSystem::Particle Appearance(ParticleSystem::Particle particle, const ParticleSystem& system) {
  const ParticleSettings& settings = system.Settings();
  const float life = InverseLerp(0, particle.lifetime, particle.age);
  particle.color = particle.color * Mix(kWhite, settings.endTint, life);
  if (!settings.alphaOverLife.Empty()) particle.color.a *= settings.alphaOverLife.Evaluate(life);
  if (!settings.sizeOverLife.Empty()) particle.size *= settings.sizeOverLife.Evaluate(life);
  if (!settings.worldSpace) {
    const Mat4& world = system.GetNode().WorldMatrix();
    particle.position = world * Vec4{particle.position, 1};
    // The 0 keeps the node's position out of a velocity, which is only turned and scaled.
    particle.velocity = world * Vec4{particle.velocity, 0};
    particle.size *= Length(Vec3{world[0]});
  }
  return particle;
}

Quad ParticleQuad(const ParticleSystem::Particle& particle, float aspect, float stretch, Vec3 right, Vec3 up) {
  Vec2 size{particle.size * aspect, particle.size};
  float degrees = particle.rotation;
  if (stretch > 0) {
    const Vec2 flight{Dot(particle.velocity, right), Dot(particle.velocity, up)};
    size.x += Length(flight) * stretch;
    degrees = std::atan2(flight.y, flight.x) * kRadToDeg;
  }
  return TurnedQuad(particle.position, right, up, size, degrees, particle.color);
}

}  // namespace

// The members build on one another in the order they are declared: the axes and frustum need the
// view. Transposing its rotation inverts it, so the columns are the camera's right, up and forward
// in the world. With a 60 degree view 1000 pixels high, a unit at distance 1 covers 1.732 * 500 =
// 866 pixels; an orthographic size of 5 gives 100 at any distance.
CameraView::CameraView(const Camera& camera, const std::vector<CanvasDrawing>& canvases, const Sprite& softDot)
    : _camera(camera),
      _atmosphere(Environment::For(camera.cullingMask)),
      _view(camera.ViewMatrix()),
      _eye(camera.GetNode().Position()),
      _axes(glm::transpose(glm::mat3{_view})),
      _frustum(FrustumPlanes(camera.ProjectionMatrix() * _view)),
      _pixelsPerUnitAhead(camera.ProjectionMatrix()[1][1] * camera.PixelSize().y / 2),
      _shadows{.region = softDot.GetRegion()} {
  for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
    if (!renderer->mesh || !Sees(renderer->GetNode())) continue;
    AddMesh(*renderer->mesh, renderer->material, renderer->GetNode().WorldMatrix(), renderer->color);
  }
  AddShadows();
  for (const SpriteRenderer* renderer : SpriteRenderer::AllActive()) AddSprite(*renderer);
  for (const ParticleSystem* system : ParticleSystem::AllActive()) AddParticles(*system, softDot);
  for (const CanvasDrawing& canvas : canvases) {
    if (canvas.space != CanvasDrawing::Space::World || !Sees(*canvas.node)) continue;
    _seeThroughs.push_back({canvas.order, DistanceTo(canvas.node->Position()), &canvas.list});
  }
  Sort();
}

// A sphere is dropped when it lies wholly behind one plane, or is too small on screen to matter. A
// radius of zero therefore never passes.
bool CameraView::Sees(Vec3 center, float radius) const {
  const auto isOutside = [&](Vec4 plane) { return Dot(Vec3{plane}, center) + plane.w < -radius; };
  return std::ranges::none_of(_frustum, isOutside) && radius * PixelsPerUnit(DistanceTo(center)) > kSmallestRadius;
}

// A sphere round a long or flat mesh reaches far past it: the box round the mesh is tried as well.
bool CameraView::SeesBox(const Mesh& mesh, const Mat4& world) const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose between the two ends on each axis: 5 is the corner with the greatest x
    // and z and the least y.
    const Vec3 corner{i & 1 ? mesh.BoundsMax().x : mesh.BoundsMin().x, i & 2 ? mesh.BoundsMax().y : mesh.BoundsMin().y,
                      i & 4 ? mesh.BoundsMax().z : mesh.BoundsMin().z};
    corners[i] = world * Vec4{corner, 1};
  }
  const auto isOutside = [&](Vec4 plane) {
    // All eight corners must be behind the same plane. A box near the frustum's edge may pass
    // unseen, but one in view is not lost.
    return std::ranges::all_of(corners, [&](Vec3 corner) { return Dot(Vec3{plane}, corner) + plane.w < 0; });
  };
  return std::ranges::none_of(_frustum, isOutside);
}

// Clamping to the near plane avoids a zero or negative divisor for things beside or behind the
// camera.
float CameraView::PixelsPerUnit(float distance) const {
  return _camera.orthographic ? _pixelsPerUnitAhead : _pixelsPerUnitAhead / std::max(distance, _camera.nearClip);
}

void CameraView::AddMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color color, int order) {
  const Vec3 scale = ScaleOf(world);
  const Vec3 center = world * Vec4{(mesh.BoundsMin() + mesh.BoundsMax()) / 2.f, 1};
  // The largest scale of the three axes, so that the sphere still encloses a mesh that is scaled
  // unevenly.
  const float radius = Distance(mesh.BoundsMin(), mesh.BoundsMax()) / 2 * std::max({scale.x, scale.y, scale.z});
  if (!Sees(center, radius) || !SeesBox(mesh, world)) return;
  const float distance = DistanceTo(center);
  // Even the nearest point of the sphere is past the fog's end, where surfaces have faded out
  // entirely.
  if (material.fog && _atmosphere.fog && distance - radius > _atmosphere.fog->end) return;
  const Mesh& drawn = mesh.ForRadius(radius * PixelsPerUnit(distance));

  // Opaque meshes are ordered by their far side, so that a sea is painted after all that stands before it.
  MeshBatch single{&drawn, &material, glm::determinant(glm::mat3{world}) < 0, distance + radius};
  const MeshBatch::Instance instance{glm::mat4x3{world}, color};
  if (material.blend == Blend::Opaque) {
    MeshBatch& batch = OpaqueBatch(single);
    // A batch takes its place from its nearest copy: far sides at 30 and 12 put it at 12.
    batch.distance = std::min(batch.distance, single.distance);
    batch.instances.push_back(instance);
  } else if (color.a > 0) {
    // An opaque mesh ignores alpha, so only a blended one can be skipped for having none.
    single.instances.push_back(instance);
    _seeThroughs.push_back({order, distance, std::move(single)});
  }
}

// Looks only through the batches of the same mesh. They are remembered by index, since adding a
// batch can move the others in memory; for the same reason the returned reference holds only until
// the next one is added. A new batch has no instances until the caller adds its own.
MeshBatch& CameraView::OpaqueBatch(const MeshBatch& like) {
  std::vector<size_t>& candidates = _batchesOfMesh[like.mesh];
  for (size_t index : candidates) {
    if (CanShareDrawCall(_opaque[index], like)) return _opaque[index];
  }
  candidates.push_back(_opaque.size());
  return _opaque.emplace_back(like);
}

void CameraView::AddShadows() {
  for (const BlobShadow* shadow : BlobShadow::AllActive()) {
    const Node& node = shadow->GetNode();
    if (!Sees(node)) continue;
    const Vec3 position = node.Position();
    const Vec3 center{position.x, shadow->groundHeight.value_or(position.y), position.z};
    const float scale = ScaleOf(node.WorldMatrix()).x;
    const float radius = shadow->radius * scale * kShadowSpread;
    // The quad is a square that reaches `radius` to each side, so its corners are √2 times as far.
    // This also drops a scale of zero before the division below.
    if (!Sees(center, radius * std::sqrt(2.f))) continue;

    const float height = (position.y - center.y) / scale;
    // Above the ground the shadow fades over 4 of the caster's sizes, below it over 0.3: a height
    // of 2 or of -0.15 leaves half.
    const float strength = 1 - Clamp01(std::max(height / kShadowFadeHeight, -height / kShadowLostDepth));
    if (strength == 0) continue;
    _shadows.quads.push_back(
        {center, kRight * radius, kForward * radius, kShadowColor.WithAlpha(shadow->opacity * strength)});
  }
}

void CameraView::AddSprite(const SpriteRenderer& renderer) {
  const Node& node = renderer.GetNode();
  if (!renderer.sprite || renderer.color.a <= 0 || !Sees(node)) return;

  // The smaller ratio fits the picture into the renderer's size without distorting it: 200 by 100
  // in a space of 2 by 2 becomes 2 by 1.
  const Vec2 room = renderer.size / renderer.sprite.Size();
  const Vec2 size = renderer.sprite.Size() * std::min(room.x, room.y);
  const Mat4& world = node.WorldMatrix();
  Quad quad{world[3], world[0] * size.x / 2.f, world[1] * size.y / 2.f, renderer.color};
  // Facing the camera drops the node's own turn except for its local z, which spins the picture on
  // screen.
  if (renderer.faceCamera) {
    quad = TurnedQuad(quad.center, _axes[0], _axes[1], size * Vec2{ScaleOf(world)}, node.LocalEuler().z, quad.color);
  }
  // Right plus up leads from the centre to a corner, which gives the radius of a sphere round the
  // quad.
  if (!Sees(quad.center, Length(quad.right + quad.up))) return;

  const float distance = DistanceTo(quad.center);
  const float pixelsHigh = 2 * Length(quad.up) * PixelsPerUnit(distance);
  const Sprite::Region region = renderer.sprite.GetRegion(pixelsHigh / renderer.sprite.Size().y);
  _seeThroughs.push_back({renderer.order, distance, QuadBatch{region, renderer.additive, renderer.onTop, {quad}}});
}

void CameraView::AddParticles(const ParticleSystem& system, const Sprite& softDot) {
  // Particles are fleeting and soft: more pixels than this would not be noticed.
  constexpr float kMostPixels = 192;
  if (system.Particles().empty() || !Sees(system.GetNode())) return;

  const ParticleSettings& settings = system.Settings();
  const Sprite& sprite = settings.sprite ? settings.sprite : softDot;
  const bool level = settings.facing == ParticleSettings::Facing::Up;
  const Vec3 right = level ? kRight : _axes[0], up = level ? kForward : _axes[1];
  QuadBatch batch{.additive = settings.additive, .onTop = settings.onTop};
  float pixelsHigh = 0;
  for (const ParticleSystem::Particle& simulated : system.Particles()) {
    const ParticleSystem::Particle particle = Appearance(simulated, system);
    // Mesh particles are added one by one, so each is culled and sorted by its own distance. Quads
    // go into a single batch, placed by the system's node.
    if (settings.mesh) {
      Mat4 world{glm::mat3_cast(AngleAxis(particle.rotation, particle.spinAxis)) * particle.size};
      world[3] = Vec4{particle.position, 1};
      AddMesh(*settings.mesh, settings.material, world, particle.color, settings.order);
      continue;
    }
    const Quad quad = ParticleQuad(particle, sprite.Size().x / sprite.Size().y, settings.stretch, right, up);
    if (!Sees(quad.center, Length(quad.right + quad.up))) continue;
    // The batch shares one picture region, so the tallest visible particle decides how many pixels
    // it needs.
    pixelsHigh = std::max(pixelsHigh, particle.size * PixelsPerUnit(DistanceTo(quad.center)));
    batch.quads.push_back(quad);
  }
  if (batch.quads.empty()) return;
  batch.region = sprite.GetRegion(std::min(pixelsHigh, kMostPixels) / sprite.Size().y);
  _seeThroughs.push_back({settings.order, DistanceTo(system.GetNode().Position()), std::move(batch)});
}

// See-through things go by rising order, then from far to near; the distance is negated for that.
// Equal ones keep the order in which they were gathered.
void CameraView::Sort() {
  std::ranges::stable_sort(_opaque, {}, &MeshBatch::distance);
  std::ranges::stable_sort(_seeThroughs, {}, [](const SeeThrough& item) {
    return std::pair{item.order, -item.distance};
  });

  // See-through meshes that have ended up side by side can still share a draw call.
  std::vector<SeeThrough> merged;
  for (SeeThrough& item : _seeThroughs) {
    const MeshBatch* batch = std::get_if<MeshBatch>(&item.content);
    MeshBatch* previous = merged.empty() ? nullptr : std::get_if<MeshBatch>(&merged.back().content);
    // Only neighbours are joined, as reaching past another item would change what is painted over
    // what. Each item still holds exactly one instance here, so taking the front one loses
    // nothing.
    if (batch && previous && CanShareDrawCall(*batch, *previous)) {
      previous->instances.push_back(batch->instances.front());
    } else {
      merged.push_back(std::move(item));
    }
  }
  _seeThroughs = std::move(merged);
}

}  // namespace Engine
