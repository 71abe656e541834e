#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

namespace App::Content {

// The game's coin: 1 across, upright and facing along z.
const MeshPtr& CoinMesh();
// The same with half the triangles, for where there are many and they are small.
const MeshPtr& SmallCoinMesh();

// Fills the chest screen's "BonusCoinEff" object with a BonusCoinEffect. Set the node's layer first. The coins, 0.45
// across, fountain up from it to about 4 units and fall past it: scale the node to suit the stage.
void BuildBonusCoinBurst(Node& effect);

// Fills a scene layer's "CoinEffect" object: the CoinEffect, its camera and its three rains, over every screen.
void BuildCoinRain(Node& effect);

}  // namespace App::Content
