/*
 * Builds two volcanic backgrounds from one recipe, BuildWasteland: a sky with rising sparks, a
 * scrolling plain of lava, a crust of land that rises out of it, things scattered on the crust and
 * three belts of smoking craters. BuildLavaField and BuildAshField supply a Sky and a Wasteland
 * with the colours, the width of the flows and the mesh that grows on the land.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"

namespace App::Content {
namespace {

using namespace Props;

constexpr Color kLava = Rgb(0xff7a1a);
constexpr Color kWhiteHot = Rgb(0xffe14d);

// What sets one wasteland apart from another. The smoke colour also tints the clouds, and `growth`
// is put only on ground above the lava.
struct Wasteland {
  Color rock, dust, smoke;
  float lavaWidth;  // the share of the land that the flows cover, roughly
  MeshPtr growth;
};

// A crater brimming with lava that runs down its sides; 0.6 tall.
MeshPtr Crater(Color rock, Color dust) {
  constexpr int kSides = 8;
  // The slope starts at -0.1, so the foot is buried when the crater is set down at height 0.
  const std::vector<Vec2> slope{{0.68f, -0.1f}, {0.32f, 0.28f}, {0.17f, 0.6f}};
  MeshBuilder b;
  b.Flat().Segments(kSides).Paint(rock, dust).Lathe(slope);
  // The collar of lava sits just outside the slope, 0.215 against about 0.21 at y 0.52, then
  // passes over the rim at 0.6 and dips inside to meet the pool. Change the slope and these
  // numbers must follow.
  b.Paint(kLava).Glow(1).Lathe({{0.215f, 0.52f}, {0.175f, 0.605f}, {0.12f, 0.59f}});
  b.Paint(kWhiteHot).Disc({0, 0.59f, 0}, 0.125f);
  b.Paint(Rgb(0xf0401a), kLava).Segments(3).Radial(3, [&](int flow) {
    // Each flow runs further than the one before: flow 0 ends at radius 0.44 and height 0.14, flow
    // 2 at 0.6 and -0.04. The end points keep close to the slope.
    b.Tube({{0, 0.56f, 0.17f}, {0.03f, 0.28f, 0.3f}, {-0.04f, 0.14f - 0.09f * flow, 0.44f + 0.08f * flow}}, 0.04f,
           0.015f);
  });
  return b.Build();
}

MeshPtr BasaltColumns() {
  MeshBuilder b;
  b.Flat().Segments(6).Paint(Rgb(0x2e1c3a), Rgb(0x8a6494));
  for (Vec3 top : {Vec3{0, 1, 0.2f}, {0.34f, 0.68f, -0.2f}, {-0.3f, 0.42f, -0.2f}}) {
    // Here `top.y` is the column's height and the rest of `top` its place. The profile starts at
    // -0.6 so that a column on a hillside still reaches into the ground, and its last point closes
    // the top flat.
    b.Lathe({{0.28f, -0.6f}, {0.28f, top.y}, {0, top.y}}, Horizontal(top));
  }
  return b.Build();
}

MeshPtr CharredTree() {
  MeshBuilder b;
  b.Paint(Rgb(0x241c30), Rgb(0x4a3448)).Segments(3).Lathe({{0.14f, -0.3f}, {0, 1.5f}});
  b.Paint(Rgb(0x241c30), kLava).Radial(3, [&](int bough) {
    // Higher boughs are shorter: the first starts at 0.4 and reaches out 0.5, the third starts at
    // 0.8 and reaches 0.34.
    b.Cone({0, 0.4f + 0.2f * bough, 0}, {0, 0.95f + 0.17f * bough, 0.5f - 0.08f * bough}, 0.07f);
  });
  return b.Build();
}

void AddSmoke(Node& crater, Color color) {
  // The puffs live in the crater's own space, so these small figures are in its units. At 0.11 for
  // 5 seconds a puff rises 0.55, nearly the crater's height, and a rate of 0.9 keeps four or five
  // in the air.
  AddParticles(crater, "smoke",
               {.loop = true,
                .rate = 0.9f,
                .shape = ParticleSettings::Shape::Cone,
                .coneAngle = 12,
                .worldSpace = false,
                .lifetime = 5,
                .speed = 0.11f,
                .size = {0.24f, 0.34f},
                .rotation = {0, 360},
                .spin = {-15, 15},
                .colors = {color},
                .sizeOverLife = {{0, 0.3f}, {1, 1}},
                .alphaOverLife = {{0, 0}, {0.15f, 0.8f}, {1, 0}},
                .sprite = Sprite::Load("effects/puff")})
      .SetLocalPosition({0, 0.65f, 0});
}

void BuildWasteland(Node& root, Sky sky, const Wasteland& look) {
  // The clouds must take their colour before Build reads it. `sky` is passed by value, so the
  // caller's own is unchanged.
  sky.clouds = look.smoke;
  sky.Build(root);
  AddWeather(root, "effects/sparkle", {kLava, kWhiteHot}, 0.24f, -1.3f);

  Landscape land(root, 71);
  Scroll(land.Plain(Rgb(0xffb22e), "world/lava", 10, 1), {0, 0, -10}, 24);
  const auto crust = [width = look.lavaWidth](Vec2 place) {
    // Flows follow the lines where the noise crosses zero, and `bank` is negative inside them.
    // With a width of 0.36, noise of 0.1 gives -0.26 and a bed at -3.64, under the lava. Noise of
    // 0.5 gives 0.14, where the gentler second slope wins with about 1.72 before roughness. The
    // lower of the two makes steep banks with rolling land on top.
    const float bank = std::abs(Landscape::Noise(place, 29, 6)) - width;
    return std::min(bank * 14, 1.3f + bank * 3 + 0.7f * Landscape::Noise(place, 7));
  };
  land.Terrain(crust, [&](Vec3 place) {
    return place.y < 0.3f ? Mix(look.rock, Rgb(0xd8402a), 0.4f)
                          : Mix(look.rock, look.dust, InverseLerp(1, 3.5f, place.y));
  });

  const MeshPtr boulder = Boulder(), crater = Crater(look.rock, look.dust), embers = Crystals(Rgb(0xff5a1a));
  // Of 100 places on land, about 35 get growth, 16 embers and 12 a boulder. Places in the lava can
  // get only a boulder, which is lifted to height 0 so that it does not sink out of sight.
  land.Scatter({0, 64, 5}, [&](Vec3 place) {
    if (place.y > 0 && land.Chance(0.35f)) {
      land.Put(look.growth, place, land.Between(2, 3.2f));
    } else if (place.y > 0 && land.Chance(0.25f)) {
      land.Put(embers, place, land.Between(1.3f, 2.2f), Rgb(0xffe890));
    } else if (land.Chance(0.25f)) {
      land.Put(boulder, {place.x, std::max(place.y, 0.f), place.z}, land.Between(1.2f, 2.6f), look.rock);
    }
  });
  const auto erupt = [&](const Landscape::Belt& belt, float size) {
    land.Scatter(belt, [&](Vec3 place) {
      // Craters stand at height 0 whatever the terrain does there. Put returns the new node, and
      // the smoke is hung on it to share its place and size.
      AddSmoke(land.Put(crater, Horizontal(place), size * land.Between(0.8f, 1.2f)), look.smoke);
    });
  };
  erupt(Landscape::Near(24), 11);
  erupt(Landscape::Far(40), 24);
  erupt(Landscape::Skyline(42), 54);
}

}  // namespace

void BuildLavaField(Node& root) {
  Sky sky = Sky::Sunset().Repainted(0xff9a52, 0xc9413f, 0x6a1f48);
  BuildWasteland(root, sky, {Rgb(0x4a2a50), Rgb(0x74446a), Rgb(0xa8666a), 0.36f, BasaltColumns()});
}

// The flows are half as wide as in the lava field, 0.18 against 0.36, so more of the land is
// crust. The night keeps its light but loses its stars, and its moon turns orange.
void BuildAshField(Node& root) {
  Sky sky = Sky::Night().Repainted(0x8a5f78, 0x54446a, 0x2a2440);
  sky.sun = Rgb(0xff8a5c);
  sky.stars = false;
  BuildWasteland(root, sky, {Rgb(0x443f58), Rgb(0x7d7a94), Rgb(0x7d7490), 0.18f, CharredTree()});
}

}  // namespace App::Content
