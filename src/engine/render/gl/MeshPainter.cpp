/*
 * Draws batches of instanced meshes, using a shader variant that fits the material. Begin stores
 * the setting of a view and marks each variant as not knowing it; Paint then picks the program,
 * sets the material's uniforms, uploads the instances and draws. Variants are compiled when first
 * needed and told the setting once after each Begin, so Begin must come before the batches of a
 * view.
 */
#include "engine/render/gl/MeshPainter.h"

#include <string>

#include "engine/render/gl/MeshShaders.h"

namespace Engine::Gl {
namespace {

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// The factor and offset that take the fade's start to 0 and its end to 1.
Vec2 Ramp(const std::optional<Atmosphere::Fade>& fade) {
  // A fade from 10 to 30 gives (0.05, -0.5), which takes 10 to 0 and 30 to 1. Zeros stand for no
  // fade, and also spare one without length a division by zero.
  if (!fade || fade->start == fade->end) return {0, 0};
  return Vec2{1, -fade->start} / (fade->end - fade->start);
}

}  // namespace

MeshPainter::MeshCopy::MeshCopy(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  using Instance = MeshBatch::Instance;
  // The layout must be bound first, as it records the index buffer and the attributes that follow.
  // An attribute keeps the array buffer bound when it is set: the vertices for locations 0 to 3,
  // the instances from 4 on.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
  FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  FloatAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, glow));
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // Relies on an instance beginning with four Vec3 columns. Another member placed before them
  // would shift what the shader reads at locations 4 to 7.
  for (int column = 0; column < 4; ++column)
    FloatAttribute(4 + column, 3, sizeof(Instance), column * sizeof(Vec3), true);
  FloatAttribute(8, 4, sizeof(Instance), offsetof(Instance, color), true);
}

void MeshPainter::Begin(const Setting& setting) {
  _setting = setting;
  for (Variant& variant : _variants) variant.knowsSetting = false;
}

void MeshPainter::Paint(const MeshBatch& batch) {
  const Material& material = *batch.material;
  const Atmosphere& atmosphere = _setting.atmosphere;
  Program& program = UseProgramFor(material);
  program.Set("fades", material.fog ? Vec4{Ramp(atmosphere.fog), Ramp(atmosphere.mist)} : Vec4{0});
  program.Set("surface", Vec3{material.glow, 1 / material.patternSize, batch.mirrored ? -1 : 1});
  program.Set("finish", Vec3{material.rim, material.gloss, material.blend != Blend::Additive});
  if (material.pattern) _textures.Bind(*material.pattern.TilingTexture(), TextureStore::Use::Tiles);
  Switch(GL_CULL_FACE, !material.doubleSided);
  // Mirroring reverses the winding and so does an upside-down view, so together they cancel out.
  // Front faces run clockwise when both or neither apply, anticlockwise when just one does.
  glFrontFace(batch.mirrored == _setting.upsideDown ? GL_CW : GL_CCW);

  const MeshCopy& copy = _meshes.Of(*batch.mesh);
  glBindVertexArray(copy.layout);
  // The mesh's single instance buffer is refilled for each batch; the layout already points to it.
  Upload(GL_ARRAY_BUFFER, copy.instances, batch.instances, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->Indices().size(), GL_UNSIGNED_INT, nullptr, batch.instances.size());
  ++_stats.drawCalls;
  _stats.triangles += batch.mesh->TriangleCount() * batch.instances.size();
}

Program& MeshPainter::UseProgramFor(const Material& material) {
  const bool patterned = static_cast<bool>(material.pattern), seeThrough = material.blend != Blend::Opaque;
  // 0 is plain, 1 see-through, 2 patterned and 3 both.
  Variant& variant = _variants[2 * patterned + seeThrough];
  if (!variant.program) {
    const std::string defines =
        std::string{patterned ? "#define PATTERN\n" : ""} + (seeThrough ? "#define SEE_THROUGH" : "");
    variant.program.emplace(kMeshVertexShader, kMeshFragmentShader, defines.c_str());
  }
  variant.program->Use();
  // Each program keeps its own uniforms, so one variant knowing the setting does not help the
  // others.
  if (!variant.knowsSetting) TellSetting(*variant.program);
  variant.knowsSetting = true;
  return *variant.program;
}

void MeshPainter::TellSetting(Program& program) const {
  const Atmosphere& atmosphere = _setting.atmosphere;
  // `lightDirection` runs away from the light, hence the minus. Cutting the view down to 3 by 3
  // drops its translation, which must not bend a direction.
  const Vec3 toLight = glm::mat3{_setting.view} * -Normalized(atmosphere.lightDirection);
  program.Set("view", _setting.view);
  program.Set("projection", _setting.projection);
  program.Set("toLight", toLight);
  // Halfway between the light and the viewer, with one viewing direction taken for the whole
  // picture.
  program.Set("halfway", Normalized(toLight - kForward));
  program.Set("light", Rgb(atmosphere.light));
  program.Set("shade", Rgb(atmosphere.shade));
  program.Set("skyTop", Rgb(atmosphere.skyTop));
  program.Set("skyMiddle", Rgb(atmosphere.skyMiddle));
  program.Set("skyBottom", Rgb(atmosphere.skyBottom));
  // A factor and offset that take a height in pixels to the range -1 to 1: at 1000 pixels, 0 gives
  // -1, 500 gives 0 and 1000 gives 1. An upside-down view swaps the ends.
  program.Set("skyAxis", Vec3{2.f / _setting.pixelsHigh, -1, 0} * (_setting.upsideDown ? -1.f : 1.f));
}

}  // namespace Engine::Gl
