#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "map/gimmick/GimmickDelegates.h"

namespace App::Layer::Game {

// The debris, coins and bump marks of gimmicks. Each is a fresh copy of its template that removes itself.
class GimmickEffect : public ManagedMonoUpdater {
 public:
  void Shot(const GimmickEffectInput& input);

 private:
  ObjectItem<Node> _brokenPiece{"res/broken_piece"};
  ObjectItem<Node> _coinPiece{"res/coin_piece"};
  ObjectItem<Node> _bump{"res/bump"};
  ObjectItem<Node> _copies{"src"};

  void Break(Vec3 position, int count);
  void SpillCoins(Vec3 position, int count);
  void Bump(Vec3 position);
  Node& Scatter(const Node& source, Vec3 position);
};

}  // namespace App::Layer::Game
