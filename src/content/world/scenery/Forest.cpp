/*
 * Builds a wooded river valley in summer or autumn colours. Season carries the ground's colours
 * and ready-made tree meshes, so BuildForest holds the whole layout, and the two public functions
 * differ in sky, season and the falling leaves of autumn. The terrain must be raised before
 * anything is scattered, since scattered spots take their height from it.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"

namespace App::Content {
namespace {

using namespace Props;

struct Season {
  Color water, bank, meadow, hilltop;
  std::vector<MeshPtr> broadleaves;
  std::vector<MeshPtr> pines;
};

// Rolling hills, with a river that winds along beneath the platforms.
float RiverValley(Vec2 place) {
  const float fromRiver = std::abs(place.x + 2 - 11 * std::sin(place.y / 13));
  const float hills = 2.6f + 2 * Landscape::Noise(place, 30) + 0.06f * Landscape::DistanceFromPlatforms(place);
  // The bed is flat within 1.2 of the river's middle, and the hills have their full height from 9
  // on. With hills at 2.6 the ground crosses the water level at 3.9, so the river is nearly 8
  // wide.
  return Lerp(-1.4f, hills, InverseLerp(1.2f, 9, fromRiver));
}

void BuildForest(Node& root, const Season& season) {
  Landscape land(root, 41);
  // A shift of 9, the pattern's own size, lands the waves on themselves, so the repeat doesn't
  // show.
  Scroll(land.Plain(season.water, "world/waves", 9), {0, 0, -9}, 9);
  land.Terrain(RiverValley, [&](Vec3 place) {
    return place.y < 0.3f ? season.bank : Mix(season.meadow, season.hilltop, InverseLerp(1, 6, place.y));
  });

  const std::vector<MeshPtr> cottages = InColors(Cottage, {0xf0604f, 0x4f8fe8});
  const auto plant = [&](Vec3 place, float size) {
    if (place.y < 0.5f) return;
    // Low values of this layer become glades, where 22% of the spots hold a cottage and the others
    // stay open.
    if (Landscape::Noise(place, 19, 1) < -0.45f) {
      if (land.Chance(0.22f)) land.Put(land.Pick(cottages), place, 2.6f);
      return;
    }
    // The random 0.4 either way frays the edges of the woods: where the noise is 0.4, about 7
    // trees in 8 are pines.
    const bool isPinewood = Landscape::Noise(place, 24, 2) + land.Between(-0.4f, 0.4f) > 0.1f;
    land.Put(land.Pick(isPinewood ? season.pines : season.broadleaves), place, size * land.Between(0.8f, 1.25f));
  };
  land.Scatter(Landscape::Near(4.2f), [&](Vec3 place) { plant(place, 3.1f); });
  land.Scatter(Landscape::Far(10), [&](Vec3 place) { plant(place, 6); });

  const MeshPtr mountain = Peak(season.meadow, Rgb(0x5f7fc0), kWhite);
  land.Scatter(Landscape::Skyline(26), [&](Vec3 place) { land.Put(mountain, place, {44, land.Between(24, 38), 40}); });
}

}  // namespace

void BuildSummerForest(Node& root) {
  Sky::Day().Repainted(0xd8f8f0, 0x8fdfdc, 0x3aa9b4).Build(root);
  BuildForest(root, {.water = Rgb(0x3fbdf5),
                     .bank = Rgb(0xf2e2a0),
                     .meadow = Rgb(0x23a050),
                     .hilltop = Rgb(0x62bd4c),
                     .broadleaves = InColors(RoundTree, {0x4cc744, 0x2fae4f, 0x93d93f, 0x4cc744, 0xffa8cf}),
                     .pines = InColors(Pine, {0x17935f, 0x22a86e})});
}

void BuildAutumnForest(Node& root) {
  Sky::Dawn().Repainted(0xfff0c8, 0xffcfa0, 0xc97f7a).Build(root);
  BuildForest(root, {.water = Rgb(0x2fb0f0),
                     .bank = Rgb(0xe8cf96),
                     .meadow = Rgb(0x8fa838),
                     .hilltop = Rgb(0xd0b040),
                     .broadleaves = InColors(RoundTree, {0xf0452c, 0xff8a1f, 0xffc61f, 0xc72f45}),
                     .pines = InColors(Pine, {0x2c7d5a, 0xe8701f})});
  AddWeather(root, "effects/leaf", {Rgb(0xf0452c), Rgb(0xff8a1f), Rgb(0xffc61f)}, 0.3f, 1.1f);
}

}  // namespace App::Content
