/*
 * Models the six bosses and lists them by catalogue name. Each maker starts from Brute, which
 * fixes the shared skin colours and heavy build, then adds a face, headgear and garments to the
 * builders of the separate body parts. Paint, placement, glow and segment count stay set on a
 * builder until changed, so many lines rely on the one before them. Nothing is modelled until a
 * caller runs the function pointers in the family.
 */
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

// The caller chooses only clothing colours and girth. Head and sleeves share kFoe and the hands
// are darker, so bosses read as one group; brawn stays at 1.32 whatever the girth.
Figure Brute(Color shirt, Color trousers, Color shoes, float girth = 1.4f) {
  return Figure({.head = kFoe,
                 .shirt = shirt,
                 .sleeves = kFoe,
                 .hands = kFoeDark,
                 .trousers = trousers,
                 .shoes = shoes,
                 .girth = girth,
                 .brawn = 1.32f});
}

void Cuffs(Figure& f, Color color) {
  f.forearm.Paint(color).Lathe({{0.07f, -0.085f}, {0.066f, -0.03f}, {0.04f, -0.025f}});
}

Figure King() {
  Figure f = Brute(kFoeDark, kWine, kGold, 1.5f);
  FierceEyes(f);
  Scowl(f);
  f.head.Mirrored([&] {
    f.head.Paint(kSnow).Segments(5).Tube(
        Arc({0.012f, -0.055f, 0.195f}, {0.13f, -0.12f, 0.19f}, {0.2f, -0.02f, 0.14f}, 4), 0.034f, 0.008f);
  });
  f.crest.At({0, 0.13f, -0.01f}, {-8, 0, -6}).Group([&] {
    f.crest.Segments(12).Paint(kOrange, kGold).Lathe({{0.15f, 0}, {0.175f, 0}, {0.195f, 0.11f}, {0.15f, 0.1f}});
    // The cap starts at radius 0.15 and height 0.1, exactly where the crown's inner lip ended, so
    // the two surfaces meet without a gap.
    f.crest.Paint(kFoeDark).Lathe({{0.15f, 0.1f}, {0.1f, 0.18f}, {0, 0.2f}});
    f.crest.Radial(6, [&](int) {
      Gem(f.crest.Paint(kGold, kLemon).At({0, 0.13f, 0.185f}, {14, 0, 0}),
          {{-0.1f, -0.03f}, {0, 0.17f}, {0.1f, -0.03f}}, 0.05f);
      Gem(f.crest.Paint(kCyan).At({0, 0.055f, 0.186f}), Oval(0.028f, 0.036f, 4), 0.04f);
      // At() drops the gem's placement, so this bead is positioned in the frame of the crown
      // point. It sits on the tip: 0.17 tilted by 14 degrees from (0.13, 0.185) gives a height of
      // about 0.295 and a depth of 0.226. Change the tilt or the tip and the bead must move too.
      f.crest.Paint(kSnow).Segments(4).At().Sphere({0, 0.3f, 0.226f}, 0.028f);
    });
  });
  Collar(f, kSnow, 0.085f);
  Belt(f, kCoal);
  Cape(f, kFoe, kFoeDark, 0.36f);
  return f;
}

Figure Monk() {
  Figure f = Brute(kOrange, kFoeDark, kBark);
  FierceEyes(f, kWhite, kSnow);
  f.head.Mirrored([&] {
    f.head.Paint(kSnow).Segments(4).Tube(Arc({0.05f, 0.045f, 0.195f}, {0.24f, 0.11f, 0.16f}, {0.26f, -0.1f, 0.12f}, 5),
                                         0.024f, 0.008f);
    f.head.Tube(Arc({0.01f, -0.06f, 0.195f}, {0.1f, -0.06f, 0.21f}, {0.09f, -0.26f, 0.2f}, 4), 0.02f, 0.008f);
  });
  Scowl(f);
  // The hat is built from lathes whose end points are repeated as the next start: underside to
  // 0.44, rim to 0.38, straw to 0.12, then the tip to 0. Moving one of these points means moving
  // its twin, or a slit opens between the colours.
  f.head.At({0, 0.12f, -0.03f}, {-18, 0, 0}).Segments(18).Paint(kLeather).Lathe({{0, 0.04f}, {0.44f, -0.03f}});
  f.head.Paint(kFoeDark)
      .Lathe({{0.44f, -0.03f}, {0.38f, 0.012f}})
      .Paint(kStraw, kIvory)
      .Lathe({{0.38f, 0.012f}, {0.12f, 0.16f}});
  f.head.Paint(kFoe).Lathe({{0.12f, 0.16f}, {0, 0.26f}});
  f.torso.At({0, 0.54f, 0.03f}, {26, 0, 0})
      .Radial(9,
              [&](int) {
                f.torso.Paint(kBark).Segments(6).Sphere({0, 0, 0.165f}, 0.046f);
              })
      .At();
  Belt(f, kCoal, std::nullopt);
  return f;
}

Figure Pharaoh() {
  Figure f = Brute(kFoe, kFoe, kGold, 1.3f);
  FierceEyes(f, kWhite, kInk);
  Scowl(f);
  // The headdress flares out behind the face in alternating stripes.
  constexpr float kWidths[] = {0.24f, 0.33f, 0.35f, 0.335f, 0.3f, 0.26f, 0.2f, 0};
  // Seven stripes come from eight widths, since each row runs from its own width to the next. Row
  // 3 goes from 0.335 at height -0.01 to 0.3 at 0.06, and the last row closes to a point at 0.27.
  // The squared terms bring higher rows forward and deepen them: the depth scale grows from 0.42
  // to 0.78.
  for (int row = 0; row + 1 < std::ssize(kWidths); ++row) {
    const float y = -0.22f + 0.07f * row;
    f.head.Paint(row % 2 ? kFoeDark : kGold)
        .Segments(12)
        .At({0, 0, -0.1f + 0.003f * row * row}, kZero, {1, 1, 0.42f + 0.01f * row * row});
    // Row 0 begins at radius 0 to close the underside. The other rows repeat their first point
    // instead, which adds no surface.
    f.head.Lathe({{row == 0 ? 0 : kWidths[row], y}, {kWidths[row], y}, {kWidths[row + 1], y + 0.07f}});
  }
  Band(f.head.At().Paint(kGold), 24, 38, 0.222f);
  f.head.Paint(kTeal).Segments(5).Tube(Arc({0, 0.12f, 0.19f}, {0, 0.3f, 0.14f}, {0, 0.31f, 0.25f}, 4), 0.022f, 0.03f);
  Gem(f.head.Paint(kGold).At({0, 0.25f, 0.17f}), Oval(0.065f, 0.08f, 6), 0.04f);
  f.head.At().Paint(kCoal, kGold).Cylinder({0, -0.15f, 0.13f}, {0, -0.29f, 0.19f}, 0.03f, 0.042f);
  f.torso.Segments(12)
      .Paint(kTeal)
      .Lathe({{0.215f, 0.49f}, {0.19f, 0.54f}})
      .Paint(kGold)
      .Lathe({{0.19f, 0.54f}, {0.08f, 0.62f}});
  Skirt(f, kSnow, kGold, 0.23f, 0.22f);
  Cuffs(f, kGold);
  return f;
}

Figure DiscoKing() {
  Figure f = Brute(kFoe, kSnow, kGold, 1.25f);
  Snarl(f);
  f.head.Mirrored([&] {
    f.head.At({0.085f, 0.01f, 0.195f}, {0, 18, -8}).Glow(0.5f).Paint(kGold).Plate(Star(5, 0.108f, 0.062f), 0.02f);
    // The smaller star is thicker than the gold one, 0.032 against 0.02, so it stands out from it
    // instead of being buried inside.
    f.head.Paint(kViolet, kInk).Plate(Star(5, 0.078f, 0.045f), 0.032f);
  });
  f.crestPivot = kZero;
  f.crest.At({0, 0.19f, -0.09f}, {-30, 0, 0}, {1.15f, 0.95f, 1})
      .Paint(kWine, kFoeDark)
      .Segments(8)
      .Sphere({0, 0.1f, 0}, 0.21f);
  // Neighbouring balls are about 0.15 apart and have a radius of 0.16, so they merge into one
  // lumpy mass around the central sphere.
  f.crest.Radial(7, [&](int) { f.crest.Sphere({0, 0, 0.17f}, 0.16f); });
  f.torso.Mirrored([&] {
    Gem(f.torso.Paint(kSnow).At({0.13f, 0.57f, 0.08f}, {-30, 25, 0}),
        {{-0.08f, -0.1f}, {0.15f, 0.07f}, {-0.05f, 0.05f}}, 0.05f);
  });
  Gem(f.torso.Paint(kGold, kLemon).At({0, 0.47f, 0.155f}), Oval(0.06f, 0.06f, 8), 0.05f);
  Belt(f, kViolet);
  f.shin.Paint(kSnow).Lathe({{0, -0.11f}, {0.1f, -0.11f}, {0.066f, 0}});
  return f;
}

Figure Yeti() {
  Figure f = Brute(kFoe, kFoeDark, kSnow, 1.6f);
  FierceEyes(f, kIce, kSnow);
  Snarl(f);
  f.head.Mirrored([&] {
    f.head.Paint(kIvory).Segments(5).Tube(Arc({0.075f, -0.12f, 0.14f}, {0.13f, -0.11f, 0.23f}, {0.14f, 0, 0.21f}, 3),
                                          0.03f, 0.005f);
  });
  // Long and short tufts alternate, but eleven is odd, so tufts 10 and 0 are both long and stand
  // side by side.
  f.head.Paint(kIce, kSnow).At({0, 0, -0.02f}, {-80, 0, 0}).Radial(11, [&](int tuft) {
    f.head.Segments(5).Cone({0, -0.02f, 0.16f}, {0, 0, tuft % 2 ? 0.33f : 0.37f}, 0.095f);
  });
  // Placement and paint carry over from the tufts, which keeps this cap on the same tilted axis
  // and fills the middle of their ring.
  Zone(f.head.Segments(12), 0, 90, 0.225f);
  f.torso.Mirrored([&] {
    f.torso.Paint(kIce, kSnow).Segments(8).Ellipsoid({0.17f, 0.57f, -0.04f}, {0.14f, 0.09f, 0.14f});
    f.torso.Paint(kCyan, kIce)
        .Glow(0.4f)
        .Flat()
        .Segments(4)
        .Cone({0.22f, 0.58f, -0.06f}, {0.44f, 0.8f, -0.12f}, 0.065f);
    f.torso.Cone({0.09f, 0.5f, -0.14f}, {0.2f, 0.7f, -0.44f}, 0.075f);
  });
  f.forearm.Paint(kSnow).Lathe({{0.04f, -0.07f}, {0.1f, -0.09f}, {0.06f, 0.01f}});
  Bib(f, kSnow);
  return f;
}

Figure Demon() {
  Figure f = Brute(kFoeDark, kCoal, kWine, 1.35f);
  FierceEyes(f, kLemon, kInk);
  Snarl(f);
  f.head.Mirrored([&] {
    f.head.Paint(kCoal, kIron).Segments(7);
    f.head.Tube({{0.11f, 0.12f, 0},
                 {0.22f, 0.23f, -0.02f},
                 {0.35f, 0.21f, -0.05f},
                 {0.41f, 0.08f, -0.04f},
                 {0.36f, -0.04f, 0.03f},
                 {0.31f, -0.03f, 0.13f},
                 {0.33f, 0.07f, 0.2f}},
                0.085f, 0.01f);
  });
  f.crest.Paint(kOrange, kLemon)
      .Glow(0.9f)
      .Segments(5)
      .Tube(Arc({0, 0.17f, 0.02f}, {0, 0.36f, 0.06f}, {0, 0.5f, -0.1f}, 4), 0.1f, 0);
  f.crest.Tube(Arc({0, 0.13f, -0.1f}, {0, 0.25f, -0.16f}, {0, 0.36f, -0.27f}, 3), 0.08f, 0);
  f.OnTorso([](MeshBuilder& b) { Decal(b.Paint(kOrange, kLemon).Glow(1), {0, 0.03f}, Star(4, 0.09f, 0.035f)); });
  Belt(f, kWine);
  Cuffs(f, kGold);
  BatWings(f, kCoal, kFoe, 1.45f);
  return f;
}

}  // namespace

// The names become the names of the skin nodes, so renaming one changes what a lookup by node name
// finds.
Family Bosses() {
  return {{"boss_king", King},       {"boss_monk", Monk}, {"boss_pharaoh", Pharaoh},
          {"boss_disco", DiscoKing}, {"boss_yeti", Yeti}, {"boss_demon", Demon}};
}

}  // namespace App::Content::Cast
