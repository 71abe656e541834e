#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

// What a ParticleSystem emits, in seconds, degrees and its node's units. Name only what differs, in this order:
//
//   {.bursts = {{.count = 12}}, .lifetime = {0.2f, 0.4f}, .speed = {3, 6}, .drag = 5, .stretch = 0.05f}
struct ParticleSettings {
  // Each particle draws its own value. One number gives the same to all.
  struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float min, float max) : min(min), max(max) {}
    float min;
    float max;
  };
  struct Burst {
    float time = 0;
    int count = 1;
  };
  enum class Shape {
    Sphere,      // outwards in every direction
    Hemisphere,  // outwards and up
    Cone,        // from a disc, within `coneAngle` of +y
    Ring,        // from a level circle, outwards
    Box,         // from within `boxSize`, along +y
  };
  enum class Facing { Camera, Up };

  // --- When ---
  bool playOnShow = true;
  bool loop = false;
  float duration = 1;  // of emission, or of one loop
  std::vector<Burst> bursts;
  float rate = 0;             // a second
  float ratePerDistance = 0;  // for each unit that the node travels
  int maxParticles = 300;

  // --- Where ---
  Shape shape = Shape::Sphere;
  float radius = 0;
  float coneAngle = 25;
  Vec3 boxSize{1};
  bool worldSpace = true;  // false carries the particles along with the node

  // --- At birth ---
  Range lifetime = 1;
  Range speed = 1;
  Range size = 0.2f;  // a sprite's height, a mesh's scale
  Range rotation = 0;
  Range spin = 0;             // a mesh tumbles about an axis of its own
  std::vector<Color> colors;  // one is picked; white without any

  // --- Over a life, from 0 to 1 ---
  float gravity = 0;  // downward acceleration
  float drag = 0;     // the rate at which speed dies away
  Curve sizeOverLife;
  Curve alphaOverLife;
  Color endTint;  // the colour is multiplied by more and more of it

  // --- Look ---
  Sprite sprite;  // a soft dot without one
  Facing facing = Facing::Camera;
  float stretch = 0;  // lays a sprite's x axis along its flight, longer by this many seconds of it
  bool additive = false;
  bool onTop = false;  // as for a SpriteRenderer
  int order = 0;
  MeshPtr mesh;  // in place of a sprite
  Material material;
};

}  // namespace Engine
