// Things from the kitchen, the garden and the shed.
#include "content/fighters/weapons/Armoury.h"

namespace App::Content::Armoury {
namespace {

// A leaf that grows from the origin, leaning by `degrees` from +y. Length scales all three axes,
// thickness too. The outline runs from -0.05 to 1.03 along the leaf, so a length of 1.25 brings
// the tip to about 1.29. The inner placement adds to the outer one inside the group, and the last
// At() clears both for the caller.
void Leaf(MeshBuilder& b, Color color, float degrees, float length) {
  b.Paint(color)
      .At(kZero, {0, 0, degrees}, Vec3{length})
      .Group([&] {
        Gem(b.At({0, 0.45f, 0}), {{0, -0.5f}, {0.19f, -0.2f}, {0.2f, 0.1f}, {0, 0.58f}, {-0.2f, 0.1f}, {-0.19f, -0.2f}},
            0.2f);
      })
      .At();
}

void BambooShoot(MeshBuilder& b) {
  b.Paint(kStraw).Segments(6).Cylinder({0, -0.15f, 0}, {0, 0.15f, 0}, 0.3f);
  Leaf(b, kLeaf, 0, 1.25f);
  for (float degrees : {-42.f, 42.f}) Leaf(b, kMoss, degrees, 1);
}

void PencilPoint(MeshBuilder& b) {
  // Each lathe starts at the ring where the one before it ended, (0.3, 0.15) and then (0.13, 0.7),
  // so colours change at a sharp edge without a gap. The six sides set here hold for all three.
  b.Segments(6).Paint(kGold).Lathe({{0, -0.25f}, {0.3f, -0.2f}, {0.3f, 0.15f}});
  b.Paint(kPeach).Lathe({{0.3f, 0.15f}, {0.13f, 0.7f}}).Paint(kCoal).Lathe({{0.13f, 0.7f}, {0, 1.1f}});
}

void Eraser(MeshBuilder& b) {
  b.Paint(kSteel)
      .Cylinder({0, -0.15f, 0}, {0, 0.3f, 0}, 0.31f)
      .Paint(kPink)
      .Lathe({{0.29f, 0.3f}, {0.29f, 0.65f}, {0.2f, 0.78f}, {0, 0.82f}});
}

void Lollipop(MeshBuilder& b) {
  constexpr int kSwirls = 8;
  const Points slice{{0, 0}, {0.26f, 0.2f}, {0.22f, 0.53f}, {0, 0.57f}, {-0.22f, 0.53f}, {0.03f, 0.32f}};
  for (int swirl = 0; swirl < kSwirls; ++swirl) {
    // Eight slices go through the four flavours exactly twice, so the pattern closes where the
    // last slice meets the first. Another count should be a multiple of 4.
    constexpr Color kFlavours[] = {kPink, kSnow, kTeal, kSnow};
    b.Paint(kFlavours[swirl % 4])
        .At({0, 0.4f, 0}, {0, 0, 360.f * swirl / kSwirls})
        .Plate(slice, swirl % 2 ? 0.3f : 0.36f);
  }
}

void Knuckle(MeshBuilder& b) {
  b.Paint(kIvory).Segments(6).Cylinder({0, -0.2f, 0}, {0, 0.45f, 0}, 0.22f, 0.28f);
  // At x 0.25 with radius 0.33, each ball reaches 0.08 past the middle, so the two merge into one
  // knuckle.
  b.Mirrored([&] { b.Segments(8).Sphere({0.25f, 0.52f, 0}, 0.33f); });
}

void Banana(MeshBuilder& b, float degrees) {
  b.At(kZero, {0, 0, degrees})
      .Paint(kLemon)
      .Segments(5)
      .Tube({kZero, {-0.16f, 0.35f, 0}, {-0.12f, 0.72f, 0}, {0.12f, 1.02f, 0}}, 0.24f, 0.17f);
  // The stem still uses the placement set above, so it leans with the fruit. That placement stays
  // set afterwards; a second Banana replaces it with its own.
  b.Paint(kBark).Segments(4).Cone({0.16f, 1.06f, 0}, {0.36f, 1.22f, 0}, 0.11f);
}

void OneBanana(MeshBuilder& b) { Banana(b, 0); }

void Bananas(MeshBuilder& b) {
  for (float degrees : {-38.f, 22.f}) Banana(b, degrees);
}

void Bloom(MeshBuilder& b) {
  // At 105 degrees from +y the leaves droop 15 degrees below level. Leaf clears the placement, so
  // the flower's own has to come after it.
  for (float degrees : {-105.f, 105.f}) Leaf(b, kMoss, degrees, 0.7f);
  b.At({0, 0.35f, 0}, {60, 0, 0}).Paint(Color::Hex(0xe8327f)).Segments(5);
  // Within Radial the petal's placement adds to the flower's tilt of 60 degrees towards the
  // viewer. The petals sit 0.3 out, and -25 lifts their outer edges into a cup.
  b.Radial(5, [&](int) { b.At({0, 0, 0.3f}, {-25, 0, 0}).Ellipsoid(kZero, {0.36f, 0.2f, 0.32f}); });
  b.Paint(kPink)
      .Segments(7)
      .Lathe({{0.2f, -0.1f}, {0.36f, 0.34f}, {0.15f, 0.2f}})
      .Paint(Lighter(kPink))
      .Segments(5)
      .Sphere({0, 0.3f, 0}, 0.17f);
}

void RoseLeaves(MeshBuilder& b) {
  b.Paint(kMoss).Segments(5).Sphere(kZero, 0.24f);
  Leaf(b, kLeaf, -14, 1.3f);
  Leaf(b, kLime, 50, 0.8f);
}

void Fork(MeshBuilder& b) {
  b.Paint(kSteel)
      .Segments(6)
      .Cylinder({0, -0.15f, 0}, {0, 0.35f, 0}, 0.16f)
      .RoundedBox({0, 0.42f, 0}, {0.8f, 0.3f, 0.2f}, 0.09f);
  // Four tines 0.2 apart. They start at 0.5, inside the fork's head, which reaches up to 0.57.
  for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
    b.Paint(kSnow).Segments(4).Cylinder({x, 0.5f, 0}, {x, 1.15f, 0}, 0.085f, 0.035f);
}

void RubberDuck(MeshBuilder& b) {
  // The duck's back faces +z and its beak points along +y, so it looks right from above and swims
  // away from the line.
  b.Paint(kLemon).Segments(7).Ellipsoid({0, 0.2f, 0}, {0.42f, 0.52f, 0.33f}).Sphere({0, 0.52f, 0.42f}, 0.3f);
  b.Segments(4)
      .Cone({0, -0.1f, 0.1f}, {0, -0.48f, 0.42f}, 0.2f)
      .Paint(kOrange)
      .Ellipsoid({0, 0.84f, 0.38f}, {0.2f, 0.24f, 0.09f});
  b.Mirrored([&] { b.Paint(kInk).Sphere({0.16f, 0.66f, 0.6f}, 0.07f); });
}

void SpannerJaw(MeshBuilder& b) {
  // The outline goes up the right side, down into the notch at (0, 0.44) and back along the left.
  // The left points mirror the right ones, so edit them in pairs.
  b.Paint(kSteel).Plate({{-0.2f, -0.2f},
                         {0.2f, -0.2f},
                         {0.24f, 0.1f},
                         {0.52f, 0.35f},
                         {0.54f, 0.75f},
                         {0.27f, 1.08f},
                         {0.23f, 0.58f},
                         {0, 0.44f},
                         {-0.23f, 0.58f},
                         {-0.27f, 1.08f},
                         {-0.54f, 0.75f},
                         {-0.52f, 0.35f},
                         {-0.24f, 0.1f}},
                        0.3f);
}

void Cog(MeshBuilder& b) {
  b.At({0, 0.35f, 0})
      .Paint(kOrange)
      .Plate(Oval(0.45f, 0.45f, 8), 0.32f)
      .Paint(kCoal)
      .Plate(Oval(0.19f, 0.19f, 6), 0.4f);
  // Four bars through the centre make eight teeth, reaching 0.63 beyond a disc of 0.45. Bars, disc
  // and hub are 0.28, 0.32 and 0.4 deep, so no two of their faces lie in one plane.
  for (float degrees : {0.f, 45.f, 90.f, 135.f})
    b.At({0, 0.35f, 0}, {0, 0, degrees}).Paint(kOrange).Box(kZero, {0.23f, 1.26f, 0.28f});
}

void Bee(MeshBuilder& b) {
  // The stripes form one profile from tail to head, with each colour starting at the radius and
  // height where the last one stopped. Changing a ring means changing it in both neighbours.
  b.Segments(7)
      .Paint(kGold)
      .Lathe({{0, -0.35f}, {0.32f, -0.05f}})
      .Paint(kCoal)
      .Lathe({{0.32f, -0.05f}, {0.39f, 0.15f}});
  b.Paint(kGold).Lathe({{0.39f, 0.15f}, {0.39f, 0.35f}}).Paint(kCoal).Lathe({{0.39f, 0.35f}, {0.36f, 0.52f}});
  b.Paint(kGold).Lathe({{0.36f, 0.52f}, {0.26f, 0.8f}, {0, 0.92f}}).Mirrored([&] {
    b.Paint(kInk).Segments(4).Sphere({0.15f, 0.72f, 0.23f}, 0.08f);
    Gem(b.Paint(kIce).Glow(0.7f).At({0.48f, 0.15f, 0.38f}, {0, -20, -25}), Oval(0.38f, 0.22f, 8), 0.06f);
  });
}

MeshPtr Hexagon(Color color) {
  return MeshBuilder().Paint(color).Extrude(Outline::Circle(0.31f, 6), -0.19f, 0.19f).Build();
}

}  // namespace

Family Oddments() {
  constexpr Color kMeat = Color::Hex(0xc9683a), kSoap = Color::Hex(0x9fe4ff);
  // Used twice in the run below, at both ends of each sausage, and shared as one mesh. The radii
  // go 0.13 for the string, then 0.24, 0.33 and 0.24.
  const MeshPtr sausageEnd = Rod(kTan, kBark, 0.24f);
  return {
      {"bamboo", BambooShoot, BambooShoot, Runs({{Rod(kLime, kMoss), 5}, {Rod(kIvory, kLeather, 0.32f), 1}})},
      {"pencil", Eraser, PencilPoint, {Rod(kLemon, kOrange, 0.28f)}},
      {"candy", Lollipop, Lollipop, Runs({{Rod(kWhite, kSteel, 0.26f), 2}, {Rod(kPink, kCherry, 0.26f), 2}})},
      {"bone", Knuckle, Knuckle, Runs({{Rod(kStraw, kLeather, 0.18f), 2}, {Bead(kIvory, 0.32f), 1}})},
      {"banana", OneBanana, Bananas, Runs({{Rod(kIvory, kGold, 0.27f), 6}, {Bead(kLime, 0.27f), 1}})},
      {"rose", RoseLeaves, Bloom,
       Runs({{Rod(kLeaf, Darker(kMoss), 0.19f), 3}, {Shard(kMoss, Star(3, 0.52f, 0.14f), 0.6f), 1}})},
      {"sausage", Fork, Fork,
       Runs({{Rod(kIvory, kStraw, 0.13f), 2},
             {sausageEnd, 1},
             {Rod(kTan, Darker(kMeat, 0.1f), 0.33f), 4},
             {sausageEnd, 1}})},
      {"bubble",
       RubberDuck,
       RubberDuck,
       {Bead(kSoap, 0.36f, 0.5f), Bead(kSnow, 0.16f, 0.5f), Bead(Lighter(kPink), 0.28f, 0.5f), Bead(kSky, 0.2f, 0.5f)}},
      {"wrench", Cog, SpannerJaw, Runs({{Rod(kSteel, kCoal, 0.19f), 3}, {Hexagon(kSteel), 1}})},
      {"bee", Bee, Bee, Runs({{Hexagon(kGold), 1}, {Rod(kOrange, kBark, 0.21f), 3}})},
  };
}

}  // namespace App::Content::Armoury
