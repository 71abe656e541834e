/*
 * Makes models for the landscapes to share, roughly one unit in size, so that the caller's scale
 * sets the real one. Those that stand on land have their ground at y = 0 and reach a little below
 * it, which keeps the foot buried on a slope. The builder holds its paint, glow and segment count
 * until they are set again, so the order of calls within a model counts.
 */
#include "content/world/scenery/Props.h"

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"

namespace App::Content::Props {
namespace {

constexpr Color kBark = Rgb(0x8a5a3c);

Color Deepened(Color color) { return color * Rgb(0x9ab0b8); }

}  // namespace

std::vector<MeshPtr> InColors(MeshPtr (*model)(Color), std::initializer_list<uint32_t> colors) {
  std::vector<MeshPtr> meshes;
  // A colour listed twice gives two meshes, which doubles its chance when the result is passed to
  // Pick.
  for (uint32_t color : colors) meshes.push_back(model(Rgb(color)));
  return meshes;
}

MeshPtr RoundTree(Color leaves) {
  MeshBuilder b;
  b.Paint(kBark).Segments(3).Lathe({{0.11f, -0.2f}, {0.07f, 0.45f}});
  b.Paint(Deepened(leaves), leaves).Flat().Segments(7);
  return b.Lathe({{0.3f, 0.35f}, {0.53f, 0.68f}, {0.38f, 1.08f}, {0, 1.24f}}).Build();
}

MeshPtr Pine(Color needles) {
  MeshBuilder b;
  b.Paint(kBark).Segments(3).Lathe({{0.1f, -0.2f}, {0.08f, 0.3f}});
  b.Paint(Deepened(needles), needles).Flat().Segments(6);
  // The upper cones start below the tip of the one beneath, 0.62 under 1 and 1 under 1.3, so no
  // gap shows between them.
  return b.Lathe({{0.5f, 0.22f}, {0, 1}}).Lathe({{0.39f, 0.62f}, {0, 1.3f}}).Lathe({{0.27f, 1}, {0, 1.6f}}).Build();
}

MeshPtr Palm() {
  MeshBuilder b;
  b.Paint(Rgb(0xb98550)).Segments(3).Cylinder({0, -0.2f, 0}, {0.15f, 1, 0}, 0.09f, 0.05f);
  b.Paint(Rgb(0x1f9e52), Rgb(0x62d95a)).Glow(0.3f).At({0.15f, 1, 0}).Radial(6, [&](int) {
    const Vec3 left{-0.13f, 0.1f, 0.3f}, right{0.13f, 0.1f, 0.3f};
    b.Triangle(kZero, left, right).Triangle(left, {0, -0.2f, 0.68f}, right);
  });
  return b.Build();
}

MeshPtr Cottage(Color roof) {
  MeshBuilder b;
  b.Paint(Rgb(0xfff3dc)).Box({0, 0.15f, 0}, {0.8f, 0.7f, 1});
  b.Paint(Rgb(0xb56a4a)).Box({0.2f, 0.8f, 0.2f}, {0.14f, 0.4f, 0.14f});
  b.Paint(roof).Plate({{-0.52f, 0.48f}, {0.52f, 0.48f}, {0, 0.95f}}, 1.14f);
  b.Paint(Rgb(0x4d7fc9)).Radial(4, [&](int side) {
    // The walls are 0.5 out at the ends and 0.4 at the sides, so the windows stand 0.01 in front
    // of them.
    const float z = side % 2 ? -0.41f : -0.51f;
    b.Quad({-0.12f, 0.14f, z}, {-0.12f, 0.38f, z}, {0.12f, 0.38f, z}, {0.12f, 0.14f, z});
  });
  return b.Build();
}

MeshPtr HotAirBalloon(Color stripes) {
  // Must stay even, or the first and last gore would meet in the same colour.
  constexpr int kGores = 10;
  constexpr Vec2 kProfile[] = {{0.1f, 0.3f}, {0.4f, 0.65f}, {0.5f, 0.95f}, {0.38f, 1.24f}, {0, 1.38f}};
  const Quat nextGore = AngleAxis(360.f / kGores, kUp);
  MeshBuilder b;
  b.Paint(kBark).Box({0, 0.06f, 0}, {0.16f, 0.13f, 0.16f});
  b.Paint(kWhite).Segments(3).Lathe({{0.05f, 0.12f}, {0.1f, 0.3f}});
  b.Glow(0.35f).Radial(kGores, [&](int gore) {
    b.Paint(gore % 2 ? stripes : kWhite);
    for (size_t i = 1; i < std::size(kProfile); ++i) {
      const Vec3 low{0, kProfile[i - 1].y, kProfile[i - 1].x}, high{0, kProfile[i].y, kProfile[i].x};
      // The profile's last radius is 0, so the top quad closes to a triangle.
      b.Quad(low, nextGore * low, nextGore * high, high);
    }
  });
  return b.Build();
}

MeshPtr Crystals(Color color) {
  MeshBuilder b;
  b.Paint(color, Mix(color, kWhite, 0.75f)).Glow(0.35f).Flat().Segments(4);
  const auto shard = [&](Vec3 lean, float size) {
    b.At(kZero, lean, Vec3{size}).Lathe({{0.15f, -0.2f}, {0.24f, 1}, {0, 1.45f}});
  };
  shard({4, 0, 3}, 1);
  shard({32, 20, 0}, 0.68f);
  shard({38, 190, 0}, 0.55f);
  return b.Build();
}

// No Paint is set here; the colour comes from the tint that the caller gives.
MeshPtr Boulder() {
  return MeshBuilder()
      .Flat()
      .Segments(5)
      .At(kZero, {9, 0, 6}, {1, 1, 0.8f})
      .Lathe({{0.55f, -0.25f}, {0.5f, 0.25f}, {0.22f, 0.52f}, {0, 0.54f}})
      .Build();
}

MeshPtr Cloud() {
  MeshBuilder b;
  b.Paint(Rgb(0xdfe8ff), kWhite).Glow(0.7f);
  const auto puff = [&](Vec3 center, float size, int sides) {
    b.Segments(sides).At(center, kZero, Vec3{size});
    b.Lathe({{0.8f, -0.42f}, {1, 0.05f}, {0.86f, 0.52f}, {0.48f, 0.86f}, {0, 0.96f}});
  };
  puff({0, 0.04f, 0}, 0.3f, 12);
  puff({0.33f, 0, 0.05f}, 0.21f, 9);
  puff({-0.31f, 0, -0.06f}, 0.19f, 9);
  return b.Build();
}

MeshPtr Peak(Color foot, Color shoulder, Color cap) {
  // A fixed seed of its own gives the same crags on every call and leaves the landscape's random
  // stream untouched.
  RandomStream random(3);
  const auto crag = [&](float radius, float y) {
    std::vector<Vec3> loop = Outline::Loop(Outline::Circle(radius, 9), y);
    for (Vec3& point : loop)
      point *= Vec3{random.Range(0.8f, 1.2f), random.Range(0.86f, 1.14f), random.Range(0.8f, 1.2f)};
    return loop;
  };
  // The random height factors, 0.86 to 1.14, can't make the loops cross: the middle stays below
  // 0.39 and the cap line above 0.55.
  const std::vector<Vec3> base = crag(0.6f, -0.1f), middle = crag(0.34f, 0.34f), capLine = crag(0.19f, 0.64f);
  MeshBuilder b;
  b.Flat().Paint(foot, shoulder).Loft({base, middle, capLine});
  // Both lofts use capLine, so the cap fits the rock. The repeated kUp matches the loop's point
  // count and closes it in a tip at height 1, so the caller's y scale is the mountain's height.
  return b.Paint(cap).Glow(0.3f).Loft({capLine, std::vector(base.size(), kUp)}).Build();
}

}  // namespace App::Content::Props
