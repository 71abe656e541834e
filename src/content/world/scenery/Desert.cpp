/*
 * Builds two deserts from one recipe: Sands lays a water plain, raises dunes over it and strews
 * palms, sights and boulders, then AddMonuments sets large landmarks on the same land. Water shows
 * wherever the dunes sink below 0, so an oasis needs no model of its own. Sands returns the
 * Landscape because its relief and its random stream carry on into AddMonuments.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"
#include "engine/render/Outline.h"

namespace App::Content {
namespace {

using namespace Props;

// Long crests, with an oasis wherever the land sinks.
float Dunes(Vec2 place) {
  // 1 - |sin| makes sharp ridges where the sine passes 0, about 20 apart along y before the noise
  // bends them.
  const float crest = 1 - std::abs(std::sin((place.y + 0.5f * place.x) / 6.5f + 1.3f * Landscape::Noise(place, 34)));
  // The land is 0.9 to 3.7 high while the wide noise stays below 0.42, and sinks to the pool's bed
  // at -1.6 by 0.72.
  return Lerp(0.9f + 2.8f * crest, -1.6f, InverseLerp(0.42f, 0.72f, Landscape::Noise(place, 36, 3)));
}

MeshPtr Cactus() {
  MeshBuilder b;
  b.Paint(Rgb(0x1f9a5a), Rgb(0x5fd46a)).Glow(0.2f).Segments(5).Lathe({{0.15f, -0.3f}, {0.15f, 1.05f}, {0, 1.2f}});
  b.Segments(3).Tube({{0, 0.4f, 0}, {0.36f, 0.45f, 0}, {0.38f, 0.9f, 0}}, 0.11f);
  return b.Tube({{0, 0.25f, 0}, {-0.34f, 0.3f, 0}, {-0.36f, 0.65f, 0}}, 0.11f).Build();
}

// A flat-topped rock in bands, 1 tall.
MeshPtr Mesa() {
  struct Band {
    float top, width;
    uint32_t color;
  };
  constexpr Band kBands[] = {
      {0.3f, 0.66f, 0xd9703f}, {0.55f, 0.6f, 0xb84a36}, {0.7f, 0.62f, 0xf7b77a}, {1, 0.55f, 0xcf5a3a}};
  std::vector<Vec2> plan{{0.62f, 0},      {0.42f, 0.44f},  {-0.05f, 0.55f}, {-0.55f, 0.36f},
                         {-0.6f, -0.18f}, {-0.2f, -0.56f}, {0.36f, -0.46f}};
  MeshBuilder b;
  // Bands share their loops: one starts where the last ended, so no gap opens. The foot lies below
  // 0 to stay buried in uneven ground.
  std::vector<Vec3> below = Outline::Loop(plan, -0.2f, 1.15f);
  for (const Band& band : kBands) {
    std::vector<Vec3> above = Outline::Loop(plan, band.top, band.width);
    b.Flat().Paint(Rgb(band.color)).Loft({below, above});
    below = std::move(above);
  }
  // Shrinks the plan to the top band's 0.55 so that the cap meets the last loop.
  for (Vec2& corner : plan) corner *= std::rbegin(kBands)->width;
  return b.Paint(Rgb(0xf0935a)).Polygon(plan, 1).Build();
}

MeshPtr Pyramid() {
  constexpr int kCourses = 6;
  MeshBuilder b;
  b.Flat().Segments(4);
  // Course -1 is a footing below the ground, from -0.11 up to 0.
  for (int course = -1; course < kCourses; ++course) {
    const bool isCapstone = course == kCourses - 1;
    const float low = static_cast<float>(course) / kCourses, high = low + 1.f / kCourses;
    b.Paint(Rgb(isCapstone ? 0xffe13d : course % 2 ? 0xffc488 : 0xe0905a)).Glow(isCapstone ? 0.7f : 0);
    // Rounding may carry high just past 1; std::max keeps the tip's radius from going negative.
    b.Lathe({{0.7f * (1 - low), 0.66f * low}, {0.7f * std::max(1 - high, 0.f), 0.66f * high}});
  }
  return b.Build();
}

MeshPtr Obelisk() {
  MeshBuilder b;
  b.Flat().Segments(4).Paint(Rgb(0x2fb8b8)).Lathe({{0.36f, -0.3f}, {0.36f, 0.25f}, {0.2f, 0.25f}});
  b.Paint(Rgb(0xffe6bd)).Lathe({{0.22f, 0.25f}, {0.15f, 1.6f}});
  return b.Paint(Rgb(0xffd21f)).Glow(0.6f).Lathe({{0.15f, 1.6f}, {0, 1.85f}}).Build();
}

// The dunes, their oases and the small things on them.
Landscape Sands(Node& root, Color hollow, Color crest, const std::vector<MeshPtr>& sights) {
  Landscape land(root, 51);
  land.Plain(Rgb(0x1fc4d8), "world/waves", 9);
  land.Terrain(Dunes, [&](Vec3 place) {
    return place.y < 0.35f ? Rgb(0x6cc75a) : Mix(hollow, crest, InverseLerp(0.9f, 3.4f, place.y));
  });

  const MeshPtr palm = Palm(), boulder = Boulder();
  land.Scatter({0, 62, 4.2f}, [&](Vec3 place) {
    if (place.y < -0.3f) return;
    // Of the spots from 1 up, 24% get a sight and 10% of the other 76%, about 8%, a boulder. The
    // rest stay bare.
    if (place.y < 1) {
      land.Put(palm, place, land.Between(2.4f, 3.4f));
    } else if (land.Chance(0.24f)) {
      land.Put(land.Pick(sights), place, land.Between(2.2f, 3.1f));
    } else if (land.Chance(0.1f)) {
      land.Put(boulder, place, land.Between(1, 2.2f), hollow * Rgb(0xe0b0a8));
    }
  });
  return land;
}

// Landmarks that grow towards the horizon.
void AddMonuments(Landscape& land, const MeshPtr& monument, float size) {
  const auto raise = [&](const Landscape::Belt& belt, float scale) {
    land.Scatter(belt, [&](Vec3 place) {
      // Horizontal drops the dune's height, so monuments stand at y = 1 however high the crest is.
      // The test keeps them out of the oases.
      if (place.y > 0.9f) land.Put(monument, Horizontal(place) + kUp, size * scale * land.Between(0.75f, 1.25f));
    });
  };
  raise(Landscape::Near(17), 1);
  raise({52, 78, 30}, 1.9f);
  raise({88, 122, 38}, 4.2f);
}

}  // namespace

void BuildMesas(Node& root) {
  Sky sky = Sky::Day().Repainted(0xa6e6f5, 0xffdfae, 0xf09a62);
  sky.atmosphere.shade = Rgb(0xb8a0c8);
  sky.Build(root);
  Landscape land = Sands(root, Rgb(0xe07f3f), Rgb(0xffb562), {Cactus()});
  AddMonuments(land, Mesa(), 8);
}

void BuildPyramids(Node& root) {
  Sky::Sunset().Build(root);
  Landscape land = Sands(root, Rgb(0xcf6458), Rgb(0xf7a066), {Obelisk(), Palm()});
  AddMonuments(land, Pyramid(), 11.5f);
}

}  // namespace App::Content
