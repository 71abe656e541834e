#pragma once

#include <functional>
#include <vector>

#include "content/world/Parts.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace App::Content {

// Lays out the land far below the platforms. Its space is the world's, lowered so that y = 0 is water level.
//
// The cameras see only a narrow wedge of it at a time, so it is made of many small objects that share their meshes:
// whatever is out of view then costs no triangles.
class Landscape {
 public:
  // How far below the islands' tops it lies.
  static constexpr float kDepth = 24;

  // A band round the chain of platforms, by distance from it, with about one thing every `spacing`.
  struct Belt {
    float inner, outer, spacing;
  };
  // What the fight camera looks down on; what lies beyond; and the skyline, where things may tower over the islands.
  static constexpr float kNearReach = 42;
  static constexpr float kFarReach = 95;
  static constexpr Belt Near(float spacing) { return {0, kNearReach, spacing}; }
  static constexpr Belt Far(float spacing) { return {kNearReach, kFarReach, spacing}; }
  static constexpr Belt Skyline(float spacing) { return {70, 112, spacing}; }

  using Relief = std::function<float(Vec2 place)>;
  using Paint = std::function<Color(Vec3 place)>;

  Landscape(Node& root, uint64_t seed);

  // Smooth hills and hollows in about -1..1, `size` across. Each layer is a different pattern.
  static float Noise(Vec2 place, float size, int layer = 0);
  static float Noise(Vec3 place, float size, int layer = 0) { return Noise(Vec2{place.x, place.z}, size, layer); }
  static float DistanceFromPlatforms(Vec2 place);

  // A level plain out to the horizon: water, lava, streets.
  Node& Plain(Color color, std::string_view pattern, float patternSize, float glow = 0.5f);
  // Faceted land, on which everything scattered afterwards stands. What is wholly under water is left out.
  void Terrain(Relief relief, const Paint& paint);

  void Scatter(const Belt& belt, const std::function<void(Vec3 place)>& put);
  // Turned any way.
  Node& Put(const MeshPtr& mesh, Vec3 place, Vec3 scale, Color tint = kWhite);
  Node& Put(const MeshPtr& mesh, Vec3 place, float scale, Color tint = kWhite) {
    return Put(mesh, place, Vec3{scale}, tint);
  }
  // In the air at this world height, bobbing.
  Node& Float(const MeshPtr& mesh, Vec3 place, float height, float scale, Color tint = kWhite);
  Node& Root() const { return _root; }

  float Between(float min, float max) { return _random.Range(min, max); }
  bool Chance(float share) { return _random.Value() < share; }
  template <class List>
  const auto& Pick(const List& list) {
    return list[_random.Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  MeshPtr TerrainTile(int firstColumn, int firstRow, const Paint& paint);

  Node& _root;
  RandomStream _random;
  Relief _relief = [](Vec2) { return 0.f; };
};

}  // namespace App::Content
