/*
 * Builds a city by day or by night with one builder; the two differ in sky, colours and window
 * glow. Build lays the street plain, makes a small set of house, tower and park meshes, fills a
 * grid of blocks from them and then adds moving cars. The meshes must come first, as FillBlock
 * picks from their lists. Window colours, buildings, heights and cars draw on one random stream in
 * _land, so an extra wall colour changes the whole layout that follows.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"

namespace App::Content {
namespace {

using namespace Props;

// The streets run along every multiple of this, as the pattern draws them.
constexpr float kBlock = 13;
constexpr float kHouseWidth = 3.7f;
constexpr float kStorey = 1.5f;

// walls and windows must each hold an entry, as Pick indexes into them. A colour listed twice is
// picked more often: by night 0x23255e fills 2 of 7 places, so about 2 windows in 7 look dark.
struct CityLook {
  Color pavement;
  std::vector<uint32_t> walls;
  std::vector<uint32_t> windows;  // each window picks one
  float windowGlow;
  Color roof;
  Color tiles;  // of the pointed roofs
  Color leaves;
};

class CityBuilder {
 public:
  CityBuilder(Node& root, CityLook look) : _land(root, 31), _look(std::move(look)) {}

  void Build() {
    _land.Plain(_look.pavement, "world/streets", kBlock);
    for (uint32_t wall : _look.walls) {
      for (int storeys : {2, 3, 5}) _houses.push_back(House(Rgb(wall), storeys));
      _towers.push_back(Tower(Rgb(wall)));
    }
    _park = Park();
    for (int row = -9; row < 13; ++row) {
      for (int column = -9; column < 9; ++column) FillBlock({(column + 0.5f) * kBlock, 0, (row + 0.5f) * kBlock});
    }
    AddTraffic();
  }

 private:
  // On all four sides of a square plan.
  void AddWindows(MeshBuilder& b, float width, int columns, float bottom, int rows, float rowHeight) {
    b.Glow(_look.windowGlow).Radial(4, [&](int) {
      // A house 3.7 wide with two columns has a pitch of 1.59, centres at x = -0.80 and 0.80 and a
      // half of 0.58, which leaves 0.44 between the panes. z stands 0.04 in front of the wall so
      // that the two don't coincide.
      const float pitch = width * 0.86f / columns, z = -width / 2 - 0.04f;
      for (int index = 0; index < columns * rows; ++index) {
        const int column = index % columns, row = index / columns;
        const float x = (column - (columns - 1) / 2.f) * pitch, half = pitch / 2 - 0.22f;
        const float low = bottom + rowHeight * (row + 0.25f), high = low + rowHeight * 0.52f;
        b.Paint(Rgb(_land.Pick(_look.windows)));
        b.Quad({x - half, low, z}, {x - half, high, z}, {x + half, high, z}, {x + half, low, z});
      }
    });
  }

  // Four walls and a top, without the floor that nobody sees.
  static void AddShell(MeshBuilder& b, Color walls, Color top, float width, float bottom, float height) {
    // height is the y of the top and not an extent: the tower's upper part runs from 15 to 18.
    const float half = width / 2;
    b.Glow(0.1f).Paint(walls * Rgb(0xc8cce8), walls).Radial(4, [&](int) {
      b.Quad({-half, bottom, -half}, {-half, height, -half}, {half, height, -half}, {half, bottom, -half});
    });
    b.Paint(top).Polygon({{-half, -half}, {half, -half}, {half, half}, {-half, half}}, height);
  }

  MeshPtr House(Color wall, int storeys) {
    const float height = storeys * kStorey + 0.3f;
    MeshBuilder b;
    AddShell(b, wall, Mix(wall, _look.roof, 0.45f), kHouseWidth, 0, height);
    AddWindows(b, kHouseWidth, storeys > 3 ? 1 : 2, 0, storeys, kStorey);
    if (storeys == 2) {
      // The roof's corners lie at the radius, so the turn of 45 degrees lines its sides up with
      // the walls. 3.7 * 0.78 = 2.89 to a corner is 2.04 to a side, against 1.85 for the wall,
      // which gives eaves. Glow(0) is needed because the builder still holds the windows' glow.
      b.Glow(0).Paint(Mix(wall, _look.tiles, 0.7f)).Flat().Segments(4).At(kZero, {0, 45, 0});
      return b.Lathe({{kHouseWidth * 0.78f, height}, {0, height + 1.7f}}).Build();
    }
    b.At({0.5f, 0, 0.4f}).Group([&] { AddShell(b, wall, _look.roof, 1.5f, height, height + 0.8f); });
    return b.Build();
  }

  // Stepped, with a mast; 20 tall.
  MeshPtr Tower(Color wall) {
    const Color roof = Mix(wall, _look.roof, 0.45f);
    MeshBuilder b;
    AddShell(b, wall, roof, 7, 0, 15);
    AddWindows(b, 7, 1, 3, 6, 2);
    AddShell(b, wall, roof, 4.6f, 15, 18);
    AddWindows(b, 4.6f, 2, 15, 1, 3);
    return b.Paint(_look.roof, Rgb(0xff6b6b)).Segments(3).Lathe({{0.5f, 18}, {0, 22}}).Build();
  }

  MeshPtr Park() {
    MeshBuilder b;
    b.Paint(_look.leaves * Rgb(0xf0ffd8)).Polygon({{-2.2f, -2.2f}, {2.2f, -2.2f}, {2.2f, 2.2f}, {-2.2f, 2.2f}}, 0.1f);
    const MeshPtr tree = RoundTree(_look.leaves);
    return b.At({-0.8f, 0, 0.7f}, kZero, Vec3{2.5f})
        .Append(*tree)
        .At({1, 0, -0.9f}, kZero, Vec3{1.9f})
        .Append(*tree)
        .Build();
  }

  void PutSquarely(const MeshPtr& mesh, Vec3 place, Vec3 scale) {
    // Put has already chosen a random angle. This replaces it with a quarter turn, so that walls
    // stay parallel to the streets.
    _land.Put(mesh, place, scale).SetLocalEuler({0, 90 * std::floor(_land.Between(0, 4)), 0});
  }

  // Houses below the platforms, and towers that rise past them further out.
  void FillBlock(Vec3 center) {
    const float distance = Landscape::DistanceFromPlatforms({center.x, center.z});
    if (distance > 112) return;
    if (distance > 36) {
      // The first factor is 1.05 at a distance of 68, halfway between 36 and 100, so towers there
      // are scaled by 0.63 to 1.37.
      const float height = Lerp(0.6f, 1.5f, InverseLerp(36, 100, distance)) * _land.Between(0.6f, 1.3f);
      return PutSquarely(_land.Pick(_towers), center, {1, height, 1});
    }
    if (_land.Chance(0.2f)) return PutSquarely(_land.Pick(_towers), center, {1, _land.Between(0.6f, 0.75f), 1});
    // Lots are centred 2.35 from the middle of the block, so a house spans 0.5 to 4.2 and leaves
    // 2.3 to the street's line at 6.5.
    for (Vec3 lot : {Vec3{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}) {
      PutSquarely(_land.Chance(0.22f) ? _park : _land.Pick(_houses), center + lot * 2.35f, kOne);
    }
  }

  // Each stream moves on by the distance at which its cars repeat.
  void AddTraffic() {
    constexpr float kRepeat = 2 * kBlock;
    MeshBuilder b;
    AddShell(b, kWhite, kWhite, 0.8f, 0, 0.4f);
    AddShell(b, Rgb(0x4a5a9a), kWhite, 0.5f, 0.4f, 0.7f);
    const MeshPtr car = b.Build();
    constexpr uint32_t kPaints[] = {0xffd21f, 0xff5d5d, 0xffffff, 0x4fd3ff};
    for (float heading : {0, 90, 180, 270}) {
      // Position and heading sit on the parent, which leaves the stream's own position to Scroll
      // and turns its motion along the heading. The pivot at z = 26 is a multiple of kBlock, so
      // the turned streets still fall on the pattern's lines.
      Node& streets = _land.Root().AddChild("streets").SetLocalPosition({0, 0, kRepeat}).SetLocalEuler({0, heading, 0});
      Node& stream = streets.AddChild("traffic");
      Scroll(stream, {0, 0, kRepeat}, 7);
      for (int street = -3; street <= 3; ++street) {
        const Color paint = Rgb(_land.Pick(kPaints));
        // The first car lies between -78 and -52, and five follow each other 26 apart. After a
        // shift of 26 each car stands where the next one was, so the jump back doesn't show.
        for (float z = _land.Between(0, kRepeat) - 3 * kRepeat; z < 2 * kRepeat; z += kRepeat) {
          // 0.65 off the street's line puts streams of opposite headings in opposite lanes.
          AddMesh(stream, "car", car, paint)
              .SetLocalPosition({street * kBlock + 0.65f, 0, z})
              .SetLocalScale({1, 1, 1.9f});
        }
      }
    }
  }

  Landscape _land;
  CityLook _look;
  std::vector<MeshPtr> _houses;
  std::vector<MeshPtr> _towers;
  MeshPtr _park;
};

}  // namespace

void BuildCityByDay(Node& root) {
  // The streets are the busiest scenery of all, so they get more haze.
  Sky sky = Sky::Day();
  sky.atmosphere.mist = {{-4, -62}};
  sky.Build(root);
  CityBuilder(root, {.pavement = Rgb(0xb9c8e8),
                     .walls = {0xff9d8a, 0xffd479, 0x7fc4ff, 0xf3f6ff, 0x7fe0c8, 0xb7a4ff},
                     .windows = {0x3f7fd9, 0x3f7fd9, 0x63a8f0},
                     .windowGlow = 0.5f,
                     .roof = kWhite,
                     .tiles = Rgb(0xff7a5c),
                     .leaves = Rgb(0x62d86a)})
      .Build();
}

void BuildCityByNight(Node& root) {
  Sky::Night().Build(root);
  CityBuilder(root, {.pavement = Rgb(0x3a3f86),
                     .walls = {0x4a4fb0, 0x6a48b0, 0x35589f, 0x3c3a8a},
                     .windows = {0xffe066, 0xffe066, 0xffb84d, 0x6ff0ff, 0xff7ad9, 0x23255e, 0x23255e},
                     .windowGlow = 1,
                     .roof = Rgb(0x6668c4),
                     .tiles = Rgb(0x8a4fc0),
                     .leaves = Rgb(0x2a8f8a)})
      .Build();
}

}  // namespace App::Content
