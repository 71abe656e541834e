// Scenery that several landscapes share. Each stands on its origin and is about 1 across.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

namespace App::Content::Props {

constexpr Color Rgb(uint32_t rgb) { return Color::Hex(rgb); }
// One mesh for each colour.
std::vector<MeshPtr> InColors(MeshPtr (*model)(Color), std::initializer_list<uint32_t> colors);

MeshPtr RoundTree(Color leaves);
MeshPtr Pine(Color needles);
MeshPtr Palm();
MeshPtr Cottage(Color roof);
MeshPtr HotAirBalloon(Color stripes);
MeshPtr Crystals(Color color);
// These two are white, to be tinted.
MeshPtr Boulder();
MeshPtr Cloud();
// A craggy cone 1 tall whose upper part is in another colour.
MeshPtr Peak(Color foot, Color shoulder, Color cap);

}  // namespace App::Content::Props
