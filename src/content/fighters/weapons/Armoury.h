// Every weapon skin of the game, by family.
//
// They are modelled large: a tip is about 1 long, the line about 0.25 in radius, and its pieces lie about 0.15 apart.
#pragma once

#include <vector>

#include "content/fighters/Modelling.h"
#include "content/fighters/Paints.h"

namespace App::Content::Armoury {

using namespace Modelling;
using namespace Paints;

// Models a tip that covers the origin, points along +y and turns its best side to +z.
using Tip = void (*)(MeshBuilder& b);

struct Design {
  const char* stem;  // of its parts' names in the catalogue
  Tip start;         // the hilt, where there is one
  Tip end;
  std::vector<MeshPtr> pieces;  // repeated along the line
};
using Family = std::vector<Design>;

Family Arms();
Family Oddments();
Family Wonders();

// --- Pieces. A picture shows hundreds, so none has more than 20 triangles; they are never turned. ---

// Round from above. In a row they melt into a rod with a stripe of `core` along it. Two triangles a side: weapons that
// are only ever seen at fighting distance, never on the shop's stand, look as round with fewer sides. Where a piece is
// small on screen, five sides are drawn.
MeshPtr Rod(Color core, Color edge, float radius = 0.25f, float glow = 0, uint32_t sides = 10);
MeshPtr Bead(Color color, float radius, float glow = 0);
// A cut stone that lies flat. The outline has ten corners at most.
MeshPtr Shard(Color color, const Points& outline, float thickness, float glow = 0);
// A ring with a hole, for links and nuts.
MeshPtr Link(Color color, float radius);

// Each piece so many times in a row.
std::vector<MeshPtr> Runs(std::initializer_list<std::pair<MeshPtr, int>> runs);

}  // namespace App::Content::Armoury
