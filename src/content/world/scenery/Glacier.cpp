/*
 * Builds a snowy coast of fjords in falling snow. The relief dips below the water plain at 0, and
 * furnish then chooses by a spot's height: floes over deep water, pines on high ground where a
 * noise layer allows them, and crystals or igloos on some of the other spots. Both scatter passes
 * use furnish, with fewer and larger things beyond the near belt.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"

namespace App::Content {
namespace {

using namespace Props;

constexpr Color kIce = Rgb(0x6fd2f7);

// Snowfields that drop steeply into fjords.
float Fjords(Vec2 place) {
  const float land = Landscape::Noise(place, 34, 4) + 0.008f * Landscape::DistanceFromPlatforms(place) - 0.2f;
  // Takes the lower of a steep slope and a gentle one. Small noise aside, a land of 0.1 gives 1.4
  // from the first and 0.5 gives 3.25 from the second, so shores are cliffs and the heights above
  // them mild.
  return std::min(land * 14, 2 + land * 2.5f + 0.6f * Landscape::Noise(place, 8));
}

MeshPtr Floe() {
  const std::vector<Vec2> plan{{0.6f, 0.1f}, {0.2f, 0.5f}, {-0.45f, 0.38f}, {-0.55f, -0.2f}, {0.15f, -0.5f}};
  return MeshBuilder().Paint(kIce, kWhite).Glow(0.3f).Extrude(plan, -0.05f, 0.16f).Build();
}

MeshPtr SnowyPine() {
  MeshBuilder b;
  b.Flat().Segments(6).Paint(Rgb(0x14707f), Rgb(0x2a9a94)).Lathe({{0.5f, 0.05f}, {0, 1}});
  return b.Paint(Rgb(0x2a9a94), kWhite)
      .Lathe({{0.39f, 0.52f}, {0, 1.2f}})
      .Paint(kWhite)
      .Lathe({{0.25f, 0.95f}, {0, 1.5f}})
      .Build();
}

MeshPtr Igloo() {
  MeshBuilder b;
  b.Flat().Segments(8).Paint(Rgb(0xbfe4ff), kWhite).Lathe({{0.55f, -0.15f}, {0.5f, 0.25f}, {0.28f, 0.5f}, {0, 0.56f}});
  b.Box({0, 0.08f, 0.55f}, {0.36f, 0.4f, 0.36f});
  // The door's front at z = 0.74 stands 0.01 before the tunnel's at 0.73, so it isn't hidden.
  return b.Paint(Rgb(0xffb84d)).Glow(1).Box({0, 0.05f, 0.72f}, {0.22f, 0.32f, 0.04f}).Build();
}

}  // namespace

void BuildGlacier(Node& root) {
  Sky::Day().Repainted(0xe2e4ff, 0x9fbdf7, 0x5577e0).Build(root);
  AddWeather(root, "effects/flake", {kWhite}, 0.13f, 1);

  Landscape land(root, 61);
  land.Plain(Rgb(0x1466c9), "world/waves", 12);
  land.Terrain(Fjords, [](Vec3 place) { return Mix(kIce, kWhite, InverseLerp(0, 1.8f, place.y)); });

  const MeshPtr floe = Floe(), pine = SnowyPine(), igloo = Igloo();
  const std::vector<MeshPtr> crystals = InColors(Crystals, {0x2fc4f5, 0x8f8bff});
  const auto furnish = [&](Vec3 place, float size) {
    if (place.y < -1) {
      // Horizontal drops the seabed's height, so the floe lies at water level.
      if (land.Chance(0.55f)) land.Put(floe, Horizontal(place), size * land.Between(0.45f, 1.1f));
    } else if (place.y > 1.5f && Landscape::Noise(place, 17, 5) > 0.05f) {
      land.Put(pine, place, size * land.Between(0.8f, 1.2f));
    } else if (land.Chance(0.3f)) {
      // Above 2, 35% of these are igloos; lower down they are crystals, even just under the water
      // line.
      land.Put(place.y > 2 && land.Chance(0.35f) ? igloo : land.Pick(crystals), place, size * land.Between(0.9f, 1.4f));
    }
  };
  land.Scatter(Landscape::Near(4.2f), [&](Vec3 place) { furnish(place, 2.8f); });
  land.Scatter(Landscape::Far(9), [&](Vec3 place) { furnish(place, 5); });

  const MeshPtr peak = Peak(kWhite, Rgb(0x5a9ff0), kWhite);
  land.Scatter({60, 118, 27}, [&](Vec3 place) { land.Put(peak, Horizontal(place), {30, land.Between(20, 38), 30}); });
}

}  // namespace App::Content
