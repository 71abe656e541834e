// Fire, ice and the other prizes.
#include "content/fighters/weapons/Armoury.h"

namespace App::Content::Armoury {
namespace {

void IceShards(MeshBuilder& b) {
  const auto crystal = [&](Color color, float degrees, float size) {
    b.Paint(color).Glow(0.35f).Flat().Segments(5).At({0, -0.15f, 0}, {0, 0, degrees}, Vec3{size});
    b.Lathe({{0, 0}, {0.27f, 0.4f}, {0, 1.45f}});
  };
  crystal(kIce, 0, 1);
  for (float degrees : {-40.f, 40.f}) crystal(kCyan, degrees, 0.62f);
}

void Snowflake(MeshBuilder& b) {
  // Both stars share a centre. Six points stand 60 degrees apart, so turning the smaller star by
  // 30 puts its points in the gaps of the larger.
  Gem(b.Glow(0.5f).Paint(kSnow).At({0, 0.3f, 0}), Star(6, 0.72f, 0.2f), 0.3f);
  Gem(b.Paint(kCyan).At({0, 0.3f, 0}, {0, 0, 30}), Star(6, 0.45f, 0.2f), 0.5f);
}

void Flame(MeshBuilder& b) {
  // One closed outline, from the foot up the right side and down the left. The middle tongue
  // reaches 1.1, the side ones 0.56 and 0.62, with notches at 0.34 and 0.42 between them.
  const Points tongues{{0, -0.45f},    {0.36f, -0.32f}, {0.52f, 0},      {0.46f, 0.56f}, {0.24f, 0.34f},
                       {-0.02f, 1.1f}, {-0.24f, 0.42f}, {-0.42f, 0.62f}, {-0.52f, 0},    {-0.36f, -0.32f}};
  Gem(b.Glow(0.85f).Paint(Color::Hex(0xff6a14)).At({0, 0.2f, 0}), tongues, 0.5f);
  // The bright core reuses the outline at 0.8 of its width and height. It runs from about -0.19 to
  // 1.05 where the outer flame runs from -0.25 to 1.3, so a rim of orange is left at both ends.
  Gem(b.Glow(1).Paint(kLemon).At({0, 0.17f, 0}, kZero, {0.8f, 0.8f, 1}), tongues, 1);
}

void RingedPlanet(MeshBuilder& b) {
  b.At({0, 0.35f, 0}, {62, 15, 0}).Paint(kViolet, kPink).Glow(0.4f).Sphere(kZero, 0.43f);
  // No new placement is given, so the ring keeps the planet's tilt and centre. Its inner edge is
  // at 0.66 - 0.09 = 0.57, which leaves a gap of 0.14 around the sphere.
  b.Paint(kCyan).Segments(12).Torus(kZero, 0.66f, 0.09f, 3);
}

void ShiningStar(MeshBuilder& b) { Gem(b.Paint(kLemon).Glow(0.45f).At({0, 0.3f, 0}), Star(5, 0.72f, 0.36f), 0.55f); }

void Crown(MeshBuilder& b) {
  // The gold band ends at the point where the plum cap begins, {0.44, 0.35}; move both together or
  // a gap opens. Ten segments are twice the five spikes, so each spike meets the facets in the
  // same way.
  b.Paint(kGold)
      .Segments(10)
      .Lathe({{0, -0.1f}, {0.36f, -0.05f}, {0.44f, 0.35f}})
      .Paint(kPlum)
      .Lathe({{0.44f, 0.35f}, {0, 0.62f}});
  b.Radial(5, [&](int) {
    Gem(b.Paint(kLemon).At({0, 0.4f, 0.42f}, {16, 0, 0}), {{-0.27f, -0.1f}, {0, 0.52f}, {0.27f, -0.1f}}, 0.14f);
    Gem(b.Paint(kCyan).At({0, 0.14f, 0.39f}), Oval(0.11f, 0.14f, 4), 0.16f);
  });
}

void Ruby(MeshBuilder& b) {
  b.Paint(kGold).Segments(6).Lathe({{0, -0.2f}, {0.24f, -0.1f}, {0.38f, 0.22f}});
  // The stone has no bottom: its profile starts at radius 0.3, not 0. That opening sits at y =
  // 0.15 inside the gold cup, which is about 0.35 wide there and hides it.
  b.Paint(Color::Hex(0xf52f86)).Glow(0.3f).Flat().Lathe({{0.3f, 0.15f}, {0.5f, 0.45f}, {0.33f, 0.75f}, {0, 1.15f}});
}

void Bolt(MeshBuilder& b) {
  const Points zigzag{{-0.3f, -0.2f}, {0.24f, -0.2f}, {0.06f, 0.24f}, {0.52f, 0.2f},
                      {-0.2f, 1.35f}, {-0.02f, 0.6f}, {-0.52f, 0.66f}};
  // The negative inset grows the outline by 0.06, so the blue plate shows as a border round the
  // yellow one. The yellow plate is the thicker, 0.36 against 0.2, and so stands out on both
  // faces.
  b.Paint(kBlue).Glow(0.7f).Plate(Outline::Inset(zigzag, -0.06f), 0.2f).Paint(kLemon).Plate(zigzag, 0.36f);
}

void Cloud(MeshBuilder& b) {
  b.Paint(kSky, kWhite).Glow(0.5f).Sphere({0, 0.4f, 0}, 0.46f);
  // The side puff is written once and mirrored to x = -0.42. Its segment count is set here, while
  // the middle ball takes the count that the caller put on the builder.
  b.Mirrored([&] { b.Segments(7).Sphere({0.42f, 0.15f, 0}, 0.33f); });
}

void Rocket(MeshBuilder& b) {
  b.Paint(kSnow)
      .Lathe({{0, -0.1f}, {0.28f, -0.1f}, {0.38f, 0.3f}, {0.33f, 0.68f}})
      .Paint(kBlue)
      .Lathe({{0.33f, 0.68f}, {0.2f, 1}, {0, 1.22f}});
  // The fins name no colour and so stay in the blue of the nose. They stand 120 degrees apart
  // starting from the back, which leaves the front free for the window.
  b.Radial(3, [&](int) {
    Gem(b.At({0, 0.05f, -0.42f}, {0, 90, 0}), {{-0.12f, 0.35f}, {0.22f, -0.02f}, {0.26f, -0.42f}, {-0.15f, -0.12f}},
        0.14f);
  });
  // At this height the hull is about 0.36 in radius, so z = 0.36 sets the window right on its
  // surface. Change the hull's profile and this has to follow.
  Gem(b.Paint(kCyan).At({0, 0.42f, 0.36f}), Oval(0.17f, 0.17f, 8), 0.14f);
}

void TailFins(MeshBuilder& b) {
  b.Paint(kSnow).Cylinder({0, -0.2f, 0}, {0, 0.4f, 0}, 0.3f, 0.26f);
  b.Radial(4, [&](int) {
    Gem(b.Paint(kBlue).At({0.38f, 0.28f, 0}), {{-0.12f, -0.4f}, {0.24f, 0.02f}, {0.28f, 0.44f}, {-0.15f, 0.1f}}, 0.14f);
  });
  // The exhaust starts open at y = 0.4, where the body ends. Its radius of 0.16 is less than the
  // body's 0.26 there, so the opening lies against the end of the body.
  b.Paint(kOrange)
      .Glow(1)
      .Segments(6)
      .Lathe({{0.16f, 0.4f}, {0.25f, 0.6f}})
      .Paint(kLemon)
      .Lathe({{0.25f, 0.6f}, {0, 1.2f}});
}

void SnakeHead(MeshBuilder& b) {
  // The scale flattens the head from front to back. The empty At() at the end of the chain takes
  // it off again, or the eyes and tongue would be squashed and shifted too.
  b.Paint(kLeaf)
      .At(kZero, kZero, {1, 1, 0.7f})
      .Lathe({{0, -0.25f}, {0.4f, 0}, {0.5f, 0.3f}, {0.28f, 0.8f}, {0, 0.92f}})
      .At();
  b.Mirrored([&] {
    // The pupil reaches z = 0.35 + 0.08 = 0.43 and the eyeball 0.24 + 0.17 = 0.41, so the pupil
    // just breaks the surface.
    b.Paint(kLemon)
        .Segments(5)
        .Sphere({0.25f, 0.4f, 0.24f}, 0.17f)
        .Paint(kInk)
        .Segments(4)
        .Ellipsoid({0.26f, 0.45f, 0.35f}, {0.06f, 0.12f, 0.08f});
  });
  // The tongue's root at 0.85 is below the top of the head at 0.92, so the two join without a gap.
  b.Paint(kCherry).Plate(
      {{-0.05f, 0.85f}, {0.05f, 0.85f}, {0.05f, 1.1f}, {0.17f, 1.3f}, {0, 1.18f}, {-0.17f, 1.3f}, {-0.05f, 1.1f}},
      0.06f);
}

void Rattle(MeshBuilder& b) {
  for (int ring = 0; ring < 4; ++ring) {
    // The radii run 0.36, 0.30, 0.24, 0.18. Rings are 0.27 apart but 0.44 tall, so neighbours
    // overlap and the rattle has no breaks.
    const float radius = 0.36f - 0.06f * ring;
    b.Paint(ring % 2 ? kLeather : kStraw).Segments(6).Ellipsoid({0, 0.27f * ring, 0}, {radius, 0.22f, radius});
  }
}

std::vector<MeshPtr> RainbowBands() {
  std::vector<MeshPtr> bands;
  // The rod is built once per colour and its pointer inserted twice. Scaled() recognises equal
  // pointers, so a band of two pieces still costs one mesh.
  for (Color color : kRainbow) bands.insert(bands.end(), 2, Rod(Lighter(color), color, 0.29f, 0.6f));
  return bands;
}

}  // namespace

// Each entry is a stem, the start tip, the end tip and the pattern of pieces. The stem becomes the
// prefix of the node names in BuildWeaponResource. The pattern must not be empty, because its
// first piece is the one put on the source node, and the order of the rest is the order along the
// weapon.
Family Wonders() {
  // These are made ahead because the patterns below use each of them in two separate runs; sharing
  // the pointer keeps them one mesh.
  const MeshPtr spark = Rod(kWhite, kGold, 0.2f, 1), night = Rod(kViolet, Darker(kPlum), 0.27f, 0.8f);
  return {
      {"icicle",
       Snowflake,
       IceShards,
       {Shard(kIce, Oval(0.34f, 0.34f, 4), 0.75f, 0.3f), Shard(kCyan, Oval(0.24f, 0.24f, 6), 0.4f, 0.3f),
        Shard(kSky, Oval(0.3f, 0.3f, 5), 0.5f, 0.3f)}},
      {"flame", Flame, Flame,
       Runs({{Rod(kLemon, Color::Hex(0xff5a0a), 0.27f, 1), 2}, {Shard(kOrange, Star(5, 0.43f, 0.2f), 0.3f, 0.9f), 1}})},
      {"galaxy", ShiningStar, RingedPlanet,
       Runs({{night, 3},
             {Shard(kCyan, Star(4, 0.44f, 0.13f), 0.7f, 0.8f), 1},
             {night, 3},
             {Bead(kPink, 0.27f, 0.8f), 1}})},
      {"royal",
       Crown,
       Ruby,
       {Bead(kGold, 0.31f), Bead(kOrange, 0.18f), Bead(kGold, 0.31f), Bead(kOrange, 0.18f),
        Shard(kViolet, Oval(0.36f, 0.36f, 6), 0.7f), Bead(kOrange, 0.18f)}},
      {"thunder", Bolt, Bolt,
       Runs({{spark, 2},
             {Shard(kLemon, Star(2, 0.5f, 0.18f), 0.4f, 0.8f), 1},
             {spark, 2},
             {Shard(kBlue, Star(4, 0.42f, 0.12f), 0.4f, 0.8f), 1}})},
      {"rainbow", Cloud, Cloud, RainbowBands()},
      {"rocket",
       TailFins,
       Rocket,
       {Bead(kSnow, 0.33f, 0.3f), Bead(kOrange, 0.2f, 0.8f), Bead(kSteel, 0.28f, 0.3f), Bead(kSnow, 0.22f, 0.3f)}},
      {"serpent", Rattle, SnakeHead,
       Runs({{Rod(kLeaf, kMoss, 0.28f), 3}, {Rod(kLemon, kMoss, 0.29f), 1}, {Rod(kMoss, kInk, 0.28f), 1}})},
  };
}

}  // namespace App::Content::Armoury
