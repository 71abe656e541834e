#pragma once

#include <string_view>

#include "data/ground/GroundTypes.h"
#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

namespace App::Content {

struct GroundColors {
  static GroundColors Of(eMapColor color);

  Color field;
  Color edge;
  Color rim = kWhite;
};

// What sets the islands of one background, or of one arena pattern, apart from the others.
struct GroundTheme {
  // By a background's style, an arena pattern or "boss". Any other word gives the plain checked island.
  static const GroundTheme& Of(std::string_view word);

  std::string_view word;
  std::string_view pattern;  // a sprite; none for rings that follow the outline
  float patternSize = 2;
  Color rock;
  // Repeated round the side. Its origin is on the outline, and +z points outwards.
  MeshPtr trim;
  float trimSpacing = 1.4f;
  // Lies in the middle, for a ground of radius 1.
  MeshPtr emblem;
};

}  // namespace App::Content
