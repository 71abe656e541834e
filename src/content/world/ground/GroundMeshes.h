#pragma once

#include "content/world/ground/GroundOutline.h"
#include "engine/render/Mesh.h"

namespace App::Content {

// The parts of an island, in shades of white so that every colour and style of one shape and size can share them.
struct GroundMeshes {
  // Islands of one shape and size share these while any of them is built; none is kept once they are all gone.
  static GroundMeshes Of(eGroundShape shape, eGroundSize size);

  MeshPtr field;        // the top, inside the border
  MeshPtr ringedField;  // the same in rings
  MeshPtr rim;          // the bright line that ends exactly where a fighter goes out
  MeshPtr edge;         // the border inside the rim, and the thick side below it
  MeshPtr underside;
  std::vector<Vec3> walkable;  // triangles
};

}  // namespace App::Content
