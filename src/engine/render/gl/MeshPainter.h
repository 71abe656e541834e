/*
 * Declares the painter that holds one set of driver buffers per mesh and up to four compiled
 * programs, one for each variant. Begin comes before the Paint calls that are to work under its
 * setting.
 */
#pragma once

#include <optional>

#include "engine/render/CameraView.h"
#include "engine/render/FrameStats.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace Engine::Gl {

// Paints batches of lit meshes, one instanced draw call each.
class MeshPainter {
 public:
  struct Setting {
    Mat4 view;
    Mat4 projection;
    Atmosphere atmosphere;  // fog fades into its sky
    int pixelsHigh = 1;
    // True when `projection` flips y, which also reverses the winding of triangles on the target.
    bool upsideDown = false;
  };

  MeshPainter(TextureStore& textures, FrameStats& stats) : _textures(textures), _stats(stats) {}

  void Begin(const Setting& setting);
  void Paint(const MeshBatch& batch);
  void DropOrphans() { _meshes.DropOrphans(); }

 private:
  struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh);

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    Buffer instances;
  };
  struct Variant {
    std::optional<Program> program;  // compiled when first needed
    bool knowsSetting = false;
  };

  Program& UseProgramFor(const Material& material);
  void TellSetting(Program& program) const;

  // Held by reference, so both must outlive the painter.
  TextureStore& _textures;
  FrameStats& _stats;
  Mirror<Mesh, MeshCopy> _meshes;
  Variant _variants[4];
  Setting _setting;
};

}  // namespace Engine::Gl
