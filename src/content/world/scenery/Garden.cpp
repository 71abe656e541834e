/*
 * Lays out a garden of square fields with windmills among them, then hills, balloons and a
 * rainbow. No terrain is raised, so scattered spots lie at y = 0. The field models are shared
 * meshes that fit a kField square about their own centre, and AddFields picks one for a cell of
 * its grid unless a windmill goes there. Put turns what it places at random, so fields, windmills
 * and the rainbow set their angle again afterwards.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "content/world/scenery/Sky.h"

namespace App::Content {
namespace {

using namespace Props;

// The fields are squares of this size, as the lawn's checks are.
constexpr float kField = 12;
constexpr uint32_t kRainbow[] = {0xff5d6c, 0xffa03d, 0xffe14d, 0x5fdc6a, 0x4fb8ff, 0xa77bff};

// Rows of tulips in two colours.
MeshPtr FlowerBeds(Color one, Color other) {
  constexpr int kRows = 5;
  MeshBuilder b;
  for (int row = 0; row < kRows; ++row) {
    const Color color = row % 2 ? other : one;
    // Five rows 1.9 apart, with 0.72 to either side, span about 9 of the field's 12 and leave a
    // path round them.
    b.Paint(color * Rgb(0xc8c8d8), color).Glow(0.3f).At({(row - 2) * 1.9f, 0, 0});
    b.Plate({{-0.72f, 0}, {0.72f, 0}, {0.4f, 0.6f}, {-0.4f, 0.6f}}, 9.4f);
  }
  return b.Build();
}

// Giant daisies inside a hedge.
MeshPtr DaisyBed(Color petals) {
  std::vector<Vec2> bloom;
  for (int point = 0; point < 20; ++point) {
    constexpr Vec2 kPetal[] = {{0.45f, 0}, {1.25f, 14}, {1.5f, 36}, {1.25f, 58}};  // reach, degrees
    const int petal = point / 4;
    // Point 6 is entry 2 of petal 1: 72 + 36 = 108 degrees at a reach of 1.5. Entry 0, at 0.45, is
    // the notch between two petals.
    const float angle = (72 * petal + kPetal[point % 4].y) * kDegToRad;
    bloom.push_back(Vec2{std::cos(angle), std::sin(angle)} * kPetal[point % 4].x);
  }
  MeshBuilder b;
  b.Segments(10).Paint(Rgb(0x0f6a3a), Rgb(0x178544)).Lathe({{5.1f, 0}, {4.7f, 0.8f}, {0, 1}});
  const auto daisy = [&](Vec3 place) {
    b.At(place, {10, 25, 0}).Glow(0.7f).Paint(petals).Polygon(bloom);
    b.Segments(6).Paint(Rgb(0xffb020)).Disc({0, 0.1f, 0}, 0.48f);
  };
  // Centres 3 out on five spokes are about 3.5 apart, so blooms with a reach of 1.5 stay clear of
  // each other. The middle one is raised because its reach meets theirs.
  b.Radial(5, [&](int) { daisy({0, 1.5f, 3}); });
  daisy({0, 2, 0});
  return b.Build();
}

MeshPtr Orchard(Color blossom) {
  const MeshPtr tree = RoundTree(blossom);
  MeshBuilder b;
  return b.Radial(4, [&](int) { b.At({2.5f, 0, 2.5f}, kZero, Vec3{3.2f}).Append(*tree); }).Build();
}

MeshPtr Fountain() {
  MeshBuilder b;
  b.Segments(12).Paint(Rgb(0xfff0d0)).Lathe({{4.4f, 0}, {4.2f, 0.6f}, {3.6f, 0.6f}});
  b.Paint(Rgb(0x4fcfff)).Glow(0.6f).Disc({0, 0.6f, 0}, 3.6f);
  return b.Segments(8)
      .Paint(Rgb(0xa8e8ff), kWhite)
      .Lathe({{0.4f, 0.6f}, {0.3f, 2}, {1.5f, 2.1f}, {0.9f, 2.9f}, {0, 3.1f}})
      .Build();
}

void AddWindmill(Landscape& land, Vec3 place, const MeshPtr& tower, const MeshPtr& sails) {
  // The sails sit on the -z side, and an angle within 40 degrees keeps them turned roughly that
  // way.
  Node& mill = land.Put(tower, place, 1.15f).SetLocalEuler({0, land.Between(-40, 40), 0});
  // As a child of the mill, the node takes on the tower's angle and scale. z = -1.7 clears the
  // roof's rim, which is 1.55 out.
  Turn(AddMesh(mill, "sails", sails).SetLocalPosition({0, 5, -1.7f}).SetLocalEuler({15, 0, 0}), {0, 0, 360}, 9);
}

MeshPtr WindmillTower() {
  MeshBuilder b;
  b.Flat().Segments(7).Paint(Rgb(0xfff3dc)).Lathe({{1.9f, 0}, {1.2f, 4.8f}});
  return b.Paint(Rgb(0xf0604f)).Lathe({{1.55f, 4.7f}, {0, 6.6f}}).Build();
}

MeshPtr WindmillSails() {
  MeshBuilder b;
  for (int sail = 0; sail < 4; ++sail) {
    b.Paint(Rgb(kRainbow[sail + 1]))
        .Glow(0.4f)
        .At(kZero, {0, 0, 90.f * sail})
        .Plate({{0, 0}, {1.2f, 3.2f}, {-0.2f, 3.5f}}, 0.1f);
  }
  return b.Build();
}

MeshPtr Rainbow() {
  MeshBuilder b;
  b.Segments(40).Glow(1).At(kZero, {-90, 0, 0});
  float radius = 1;
  for (uint32_t color : kRainbow) {
    b.Paint(Rgb(color)).Ring(kZero, radius - 0.04f, radius);
    radius -= 0.04f;
  }
  return b.Build();
}

void AddFields(Landscape& land) {
  std::vector<MeshPtr> fields = InColors(Orchard, {0xffa8d2, 0x4cc744});
  std::vector<MeshPtr> nearFields = InColors(DaisyBed, {0xffffff, 0xff7ab8, 0xffe84d, 0xb08bff, 0xff6060});
  // Copied before the fountain and tulips join fields, so those stay in the distance, while the
  // daisies grow near the platforms alone.
  nearFields.insert(nearFields.end(), fields.begin(), fields.end());
  fields.push_back(Fountain());
  for (const auto& [one, other] :
       {std::pair{0xff5d8f, 0xffffff}, {0xffd93b, 0xff8a3d}, {0xa77bff, 0x6fc8ff}, {0xff5d6c, 0xffd93b}}) {
    fields.push_back(FlowerBeds(Rgb(one), Rgb(other)));
  }
  const MeshPtr tower = WindmillTower(), sails = WindmillSails();
  for (int row = -7; row < 11; ++row) {
    for (int column = -7; column < 7; ++column) {
      const Vec3 center{(column + 0.5f) * kField, 0, (row + 0.5f) * kField};
      if (land.Chance(0.1f)) {
        AddWindmill(land, center, tower, sails);
      } else {
        const bool isNear = Landscape::DistanceFromPlatforms({center.x, center.z}) < Landscape::kNearReach;
        // Neighbouring fields are a quarter turn apart. An odd negative sum gives -1, which also
        // counts as true.
        land.Put(land.Pick(isNear ? nearFields : fields), center, 1).SetLocalEuler({0, (row + column) % 2 ? 90 : 0, 0});
      }
    }
  }
}

}  // namespace

void BuildGarden(Node& root) {
  Sky sky = Sky::Day();
  sky.sun = Rgb(0xfff3a0);
  sky.Build(root);

  Landscape land(root, 81);
  land.Plain(Rgb(0x27a04c), "world/checks", 2 * kField);
  AddFields(land);

  const MeshPtr hill = MeshBuilder()
                           .Segments(14)
                           .Paint(Rgb(0x3db552), Rgb(0xa6ec6a))
                           .Lathe({{1, 0}, {0.7f, 0.6f}, {0.35f, 0.92f}, {0, 1}})
                           .Build();
  land.Scatter({92, 125, 34}, [&](Vec3 place) { land.Put(hill, place, {26, land.Between(12, 22), 24}); });
  const std::vector<MeshPtr> balloons = InColors(HotAirBalloon, {0xff5d8f, 0xffb020, 0x9b6bff});
  // Float counts height from the islands' tops, so the balloons' bases hang between 14 below them
  // and level with them.
  land.Scatter({26, 80, 26}, [&](Vec3 place) { land.Float(land.Pick(balloons), place, land.Between(-14, 0), 3.4f); });
  // A radius of 34 on ground 24 below the islands lifts the arch 10 above their tops. The lower
  // half of the rings is under the plain.
  land.Put(Rainbow(), {-9, 0, 84}, 34).SetLocalEuler(kZero);
}

}  // namespace App::Content
