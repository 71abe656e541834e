/*
 * Makes the air over a landscape out of a Sky value: gradient, haze and light, then clouds, and a
 * sun or moon and stars where the value asks for them. The presets and Repainted only fill in
 * values, and nothing enters the scene until Build runs. AddSkies registers four presets to be
 * built lazily, while other landscapes may adjust a Sky before building it. AddWeather stands
 * apart from Build and has to be called for itself.
 */
#include "content/world/scenery/Sky.h"

#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "engine/render/Outline.h"
#include "foundation/scene/LazyContent.h"

namespace App::Content {
namespace {

using Props::Rgb;

// Beyond the fog, and within the cameras' reach from every platform.
constexpr float kFirmament = 235;

// The haze over the land is what makes the islands stand out against it.
Atmosphere Air(uint32_t top, uint32_t middle, uint32_t bottom, uint32_t light, uint32_t shade) {
  // Skies made here differ in colour alone, as the ranges of fog and mist are fixed. The fog ends
  // at 215, short of kFirmament, and the mist runs downward from -8 to -190.
  return {.skyTop = Rgb(top),
          .skyMiddle = Rgb(middle),
          .skyBottom = Rgb(bottom),
          .fog = {{42, 215}},
          .mist = {{-8, -190}},
          .light = Rgb(light),
          .shade = Rgb(shade)};
}

// What hangs at kFirmament lies past the far end of the fog and would vanish in it, so fog is
// turned off.
Material Heavenly() {
  Material material = Material::Transparent();
  material.fog = false;
  material.doubleSided = true;
  return material;
}

void AddSun(Node& root, Color color) {
  MeshBuilder b;
  b.Segments(28).At(kZero, {-90, 0, 0});
  b.Paint(color).Disc(kZero, 8);
  // The rings meet the disc and each other edge to edge, at 8 and 11.5. If they overlapped, their
  // transparent colours would add up to a visible band.
  b.Paint(color.WithAlpha(0.3f)).Ring(kZero, 8, 11.5f).Paint(color.WithAlpha(0.14f)).Ring(kZero, 11.5f, 16);
  AddMesh(root, "sun", b.Build(), kWhite, Heavenly()).SetLocalPosition({22, 15, kFirmament});
}

// One slice of the night, repeated all the way round.
void AddStars(Node& root) {
  constexpr int kSlices = 12;
  RandomStream random(5);
  MeshBuilder b;
  for (int star = 0; star < 36; ++star) {
    // The stars lie 2 behind the sun's plane, so the moon stands in front of them. At a distance
    // of 237, 62 to either side spans about 29.3 degrees, which just fits the 30 degrees of one
    // slice. A wider range would make neighbouring slices overlap.
    const Vec3 place{random.Range(-62.f, 62.f), random.Range(-22.f, 70.f), kFirmament + 2};
    b.Paint(Rgb(0xfff6c8).WithAlpha(random.Range(0.5f, 1.f))).At(place, {-90, 0, 0});
    b.Polygon(Outline::Circle(random.Range(0.4f, 0.9f), 4));
  }
  const MeshPtr slice = b.Build();
  // One mesh of 36 stars serves all twelve turns, which gives 432 stars.
  for (int index = 0; index < kSlices; ++index) {
    AddMesh(root, "stars", slice, kWhite, Heavenly()).SetLocalEuler({0, 360.f * index / kSlices, 0});
  }
}

void AddClouds(Node& root, Color color) {
  const MeshPtr cloud = Props::Cloud();
  Landscape air(root, 11);
  air.Scatter({7, 45, 18},
              [&](Vec3 place) { air.Float(cloud, place, air.Between(-12, -7), air.Between(3, 5), color); });
  // The high ones stand in a ring, side-on to the platforms.
  const Material sunlit{.rim = 0, .gloss = 0, .glow = 1, .fog = false};
  // Steps of 14 to 20 degrees give 18 to 26 clouds. The ring stops before 350 because the first
  // cloud stands at -6, that is 354, so the last one keeps at least 4 degrees away from it.
  for (float bearing = -6; bearing < 350; bearing += air.Between(14, 20)) {
    const Quat turn = AngleAxis(bearing, kUp);
    // The ring's centre is moved 22 forward, so the clouds ahead are farther off than those
    // behind.
    const Vec3 place = turn * Vec3{0, air.Between(34, 52), air.Between(85, 115)} + kForward * 22.f;
    AddMesh(air.Root(), "cloud", cloud, color, sunlit)
        .SetLocalPosition(place)
        .SetLocalRotation(turn)
        .SetLocalScale(air.Between(11, 17));
  }
}

}  // namespace

// Only the air is given, so the other fields keep their defaults: white clouds, no sun and no
// stars.
Sky Sky::Day() { return {Air(0xbfe9ff, 0x86cdfb, 0x4ea6f2, 0xffffff, 0xa9b0d8)}; }

Sky Sky::Dawn() { return {Air(0xffe0e6, 0xffb3d1, 0xb994f2, 0xfff8f4, 0xb9a8dc), Rgb(0xfff2f8), Rgb(0xfffbe6)}; }

Sky Sky::Sunset() { return {Air(0xffdd94, 0xffa56e, 0xe8689a, 0xfff5e6, 0xb99cc8), Rgb(0xffe6d2), Rgb(0xfff6c2)}; }

// The values follow the order of the fields in Sky: air, clouds, sun or moon, stars.
Sky Sky::Night() { return {Air(0x2b2a78, 0x45389c, 0x221f63, 0xf4f2ff, 0x9694d8), Rgb(0x6f66c4), Rgb(0xfff7d6), true}; }

// Works on a copy, so a preset can be repainted in the same expression that makes it.
Sky Sky::Repainted(uint32_t top, uint32_t middle, uint32_t bottom) const {
  Sky sky = *this;
  sky.atmosphere.skyTop = Rgb(top);
  sky.atmosphere.skyMiddle = Rgb(middle);
  sky.atmosphere.skyBottom = Rgb(bottom);
  return sky;
}

void Sky::Build(Node& root) const {
  root.AddChild("air").Add<Environment>().atmosphere = atmosphere;
  AddClouds(root, clouds);
  if (sun) AddSun(root, *sun);
  if (stars) AddStars(root);
}

// The emitter is set half a lifetime's travel above y -3, so that particles pass that height in
// mid-life. A sink speed of -1.3 puts it at -6.9, and in 6 seconds the particles rise about 7.8,
// to 0.9. The box is tilted by 12 degrees, so they drift sideways as well.
void AddWeather(Node& root, std::string_view sprite, std::vector<Color> colors, float size, float sinkSpeed) {
  constexpr float kLifeSeconds = 6;
  AddParticles(root, "weather",
               {.loop = true,
                .rate = 45,
                .shape = ParticleSettings::Shape::Box,
                .boxSize = {26, 9, 70},
                .lifetime = kLifeSeconds,
                .speed = {-sinkSpeed * 1.3f, -sinkSpeed * 0.7f},
                .size = {size * 0.6f, size},
                .rotation = {0, 360},
                .spin = {-140, 140},
                .colors = std::move(colors),
                .sizeOverLife = {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}},
                .sprite = Sprite::Load(sprite)})
      .SetLocalPosition({-2, sinkSpeed * kLifeSeconds / 2 - 3, 24})
      .SetLocalEuler({0, 0, 12});
}

void AddSkies(Node& parent) {
  const std::pair<const char*, Sky> skies[] = {
      {"sky_blu", Sky::Day()}, {"sky_orn", Sky::Sunset()}, {"sky_pnk", Sky::Dawn()}, {"sky_ppl", Sky::Night()}};
  // bind_front stores its own copy of the sky, which matters because the array is gone by the time
  // the child is built.
  for (const auto& [name, sky] : skies) LazyContent::AddChild(parent, name, std::bind_front(&Sky::Build, sky));
}

}  // namespace App::Content
