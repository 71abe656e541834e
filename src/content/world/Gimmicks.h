#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

namespace App::Content {

// Fills a map's "Gimmick" object: bumpers and vaults in every colour, the wall and the pillar.
void BuildGimmicks(Node& gimmicks);

// A brick of the walls, 1 each way about its centre and white.
const MeshPtr& BrickMesh();
inline constexpr Color kBrickColors[] = {Color::Hex(0xf08a5d), Color::Hex(0xf9a66c), Color::Hex(0xe2734f)};

}  // namespace App::Content
