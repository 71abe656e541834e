/*
 * Models four costumes on one shared base. Girl() slims the body and adds eyes, a grin, hair and
 * two locks over the forehead; each costume then appends clothes and headgear to the figure it
 * returns. Paint, segments and placement stay set on a builder until changed, so the order of
 * calls matters.
 */
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

Figure Girl(Outfit outfit, Color hair) {
  // Overrides whatever the caller set. The torso narrows from 0.14 to about 0.123, but keeps its
  // height.
  outfit.girth = outfit.brawn = 0.88f;
  Figure f(outfit);
  SweetEyes(f);
  Grin(f);
  Hair(f, hair);
  f.head.Mirrored([&] {
    f.head.Paint(hair)
        .Segments(8)
        .At({0.085f, 0.125f, 0.125f}, {-35, 25, -32})
        .Ellipsoid(kZero, {0.115f, 0.058f, 0.045f});
  });
  return f;
}

Figure Princess() {
  Figure f = Girl({.head = kPeach, .shirt = kViolet, .sleeves = kPeach, .trousers = kSnow, .shoes = kViolet}, kBark);
  f.head.Paint(kBark)
      .Segments(8)
      .Sphere({0, 0.17f, -0.17f}, 0.105f)
      .At({0, 0.235f, 0.06f}, {-8, 0, 0})
      .Paint(kGold, kLemon);
  f.head.Plate({{-0.11f, -0.05f},
                {-0.12f, 0.05f},
                {-0.055f, 0.01f},
                {0, 0.1f},
                {0.055f, 0.01f},
                {0.12f, 0.05f},
                {0.11f, -0.05f}},
               0.025f);
  // Deeper than the crown's plate, 0.07 against 0.025, so the jewel stands out from it.
  Gem(f.head.Paint(kCyan), Oval(0.025f, 0.034f, 4), 0.07f);
  // One puff serves both sleeves, as the two arms share this mesh.
  f.upperArm.Paint(kSnow).Sphere({0, -0.02f, 0}, 0.06f);
  Skirt(f, Lighter(kViolet), kSnow, 0.27f, 0.12f);
  return f;
}

Figure Pigtails() {
  Figure f = Girl({.head = kPeach, .shirt = kLemon, .trousers = kBlue, .shoes = kSnow}, kOrange);
  // Both pigtails are in the one crest, so they swing together about this point.
  f.crestPivot = {0, 0.1f, 0};
  f.crest.Mirrored([&] {
    f.crest.Paint(kTeal).Segments(6).Sphere({0.19f, 0.12f, -0.03f}, 0.045f);
    f.crest.Paint(kOrange)
        .Segments(8)
        .At({0.29f, 0.05f, -0.03f}, {0, 0, 32})
        .Ellipsoid(kZero, {0.075f, 0.135f, 0.075f});
  });
  f.OnTorso([](MeshBuilder& b) {
    Decal(b.Paint(kBlue), {0, -0.02f}, {{-0.11f, -0.07f}, {0.11f, -0.07f}, {0.09f, 0.08f}, {-0.09f, 0.08f}}, 1);
    // The straps start at y 0.05, below the bib's upper edge at 0.08, so the two overlap.
    b.Mirrored([&] { Line(b, Bow({0.07f, 0.05f}, {0.08f, 0.12f}, {0.08f, 0.17f}, 3), 0.04f, 2); });
  });
  return f;
}

Figure Sunhat() {
  Figure f = Girl({.head = kCocoa, .shirt = kLemon, .sleeves = kCocoa, .trousers = kCocoa, .shoes = kSnow}, kCoal);
  f.head.Mirrored([&] { f.head.Paint(kCoal).Segments(7).Sphere({0.17f, -0.1f, -0.05f}, 0.09f); });
  f.head.At({0, 0.14f, -0.04f}, {-24, 0, 0}).Segments(16).Paint(kStraw, kIvory);
  f.head.Lathe({{0, 0}, {0.36f, -0.02f}, {0.19f, 0.03f}, {0.16f, 0.12f}, {0.09f, 0.165f}, {0, 0.17f}})
      .Paint(kPink)
      .Lathe({{0.2f, 0.025f}, {0.18f, 0.08f}});
  Skirt(f, kLemon, kSnow, 0.21f, 0.22f);
  return f;
}

Figure Explorer() {
  Figure f = Girl({.head = kTan, .shirt = kStraw, .trousers = kMoss, .shoes = kBark}, kGold);
  f.head.At({0, 0.115f, -0.02f}, {-20, 0, 0}).Segments(14).Paint(kStraw, kIvory);
  f.head.Lathe({{0, 0.02f}, {0.28f, -0.01f}, {0.2f, 0.05f}, {0.17f, 0.14f}, {0.1f, 0.195f}, {0, 0.21f}})
      .Paint(kMoss)
      .Lathe({{0.215f, 0.04f}, {0.195f, 0.085f}});
  // Also the first point of the braid's arc, so the braid swings from its root.
  f.crestPivot = {0, 0, -0.19f};
  f.crest.Paint(kGold).Segments(6).Tube(Arc(f.crestPivot, {0.08f, 0, -0.38f}, {0.16f, -0.27f, -0.28f}, 5), 0.07f,
                                        0.02f);
  Collar(f, kTeal, 0.028f);
  Belt(f, kBark);
  return f;
}

}  // namespace

Family Prisoners() {
  return {
      {"girl_princess", Princess}, {"girl_pigtails", Pigtails}, {"girl_sunhat", Sunhat}, {"girl_explorer", Explorer}};
}

}  // namespace App::Content::Cast
