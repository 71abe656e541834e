// The game's layers. They choose which cameras see a node and which colliders it can touch.
#pragma once

namespace App::Layers {

enum : int {
  Default = 0,
  PcActorBodyOrWeapon,
  NpcActorBodyOrWeapon,
  Gimmick,
  MapItem,
  Breakable,
  // Each small 3D stage is seen only by its own camera.
  ShowRoom,
  Reveal,
  KeyChests,
  PercentPrize,
  CoinRain,
  Overlay,
};

// What the battle's cameras see.
inline constexpr unsigned kWorldMask = (1u << ShowRoom) - 1;

}  // namespace App::Layers
