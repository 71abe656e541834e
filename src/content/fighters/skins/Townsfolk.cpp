/*
 * Models eight costumes at full detail. Each function starts from a plain Figure, appends face,
 * clothes and props to its builders and returns it. What should swing goes into the crest or the
 * tail, with the pivot moved where the default one does not suit. Settings on a builder carry over
 * from call to call, so parts depend on the order they are added in, and a bare At() ends a
 * placement.
 */
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

// The game's own face: a drop of ink with a curl on top.
Figure Inkling() {
  // Hands would take the head's blue if they were not named here.
  Figure f({.head = kBlue, .shirt = kBlue, .hands = kSnow, .shoes = kSnow});
  WideEyes(f, kNavy);
  Grin(f);
  f.crest.Paint(kBlue, kCyan)
      .Glow(0.2f)
      .Tube(Arc({0, 0.14f, 0}, {-0.03f, 0.36f, 0}, {0.12f, 0.3f, -0.03f}, 8), 0.09f, 0.008f);
  return f;
}

Figure Chef() {
  Figure f({.head = kPeach, .shirt = kSnow, .trousers = kNavy, .shoes = kCoal, .girth = 1.2f});
  BeadEyes(f);
  Nose(f, kTan);
  Nape(f, kBark);
  f.head.Mirrored([&] {
    f.head.Paint(kBark).Segments(5).Tube(
        Arc({0.012f, -0.07f, 0.19f}, {0.1f, -0.12f, 0.19f}, {0.135f, -0.04f, 0.17f}, 5), 0.03f, 0.008f);
  });
  f.head.Paint(kBlue).Segments(14).Lathe({{0.15f, 0.085f}, {0.192f, 0.09f}, {0.186f, 0.135f}});
  f.head.Paint(kSnow).Lathe({{0.186f, 0.135f}, {0.172f, 0.32f}});
  f.crest.Paint(kSnow).Segments(8).Ellipsoid({0, 0.41f, 0}, {0.15f, 0.09f, 0.15f});
  // Hat wall and puffs are separate parts: the wall stays with the head while the crest swings.
  // The puffs reach down to 0.235, well below the wall's upper edge at 0.32, which keeps the joint
  // covered.
  f.crest.Radial(5, [&](int) { f.crest.Sphere({0, 0.35f, 0.135f}, 0.115f); });
  Collar(f, kBlue, 0.03f);
  f.OnTorso([](MeshBuilder& b) {
    // Three rows 0.06 apart, mirrored into two columns. OnTorso fits them to this figure's girth
    // of 1.2.
    for (float y : {0.08f, 0.02f, -0.04f})
      b.Mirrored([&] { Decal(b.Paint(kNavy), {0.05f, y}, Oval(0.018f, 0.015f, 6)); });
  });
  return f;
}

Figure Cowboy() {
  Figure f({.head = kPeach, .shirt = kSky, .trousers = kNavy, .shoes = kBark});
  BeadEyes(f);
  Smile(f);
  Hair(f, kBark);
  // A ring of the brim, lifted by the square of its distance from the middle line. With radius
  // 0.35 and curl 1 the sides rise by 0.1225, while front and back stay level. The 18 points are
  // the same for any radius, so the loft can join ring to ring.
  const auto brim = [](float radius, float y, float curl) {
    std::vector<Vec3> loop = Outline::Loop(Oval(radius, radius * 0.95f, 18), y);
    for (Vec3& point : loop) point.y += curl * point.x * point.x;
    return loop;
  };
  f.head.At({0, 0.115f, -0.02f}, {-14, 0, 0})
      .Group([&] {
        // The rings run out along the underside, up over the rim, 0.025 thick, and back in along
        // the top.
        f.head.Paint(kLeather, kTan)
            .Loft({brim(0.15f, -0.01f, 0), brim(0.35f, -0.02f, 1), brim(0.35f, 0.005f, 1), brim(0.25f, 0, 0.5f),
                   brim(0.15f, 0.02f, 0)});
        // The last point is lower than the ring before it, 0.18 against 0.225, which dents the top
        // of the hat.
        f.head.Segments(12).Lathe({{0.18f, 0}, {0.15f, 0.19f}, {0.125f, 0.225f}, {0.08f, 0.225f}, {0, 0.18f}});
        f.head.Paint(kBlue).Lathe({{0.19f, 0.01f}, {0.175f, 0.075f}});
      })
      .At();
  Collar(f, kGold, 0.032f);
  f.OnTorso([](MeshBuilder& b) { Decal(b.Paint(kGold), {0.085f, 0.03f}, Star(5, 0.055f, 0.026f)); });
  Belt(f, kBark);
  f.torso.Paint(kStraw).At({-0.16f, 0.33f, -0.02f}, {0, 0, 80}).Torus(kZero, 0.065f, 0.016f, 3).At();
  return f;
}

Figure Jester() {
  Figure f({.head = kIvory, .shirt = kViolet, .sleeves = kTeal, .hands = kSnow, .trousers = kGold, .shoes = kViolet});
  BeadEyes(f);
  Grin(f);
  Nose(f, kPink, 0.028f);
  Hair(f, kViolet);
  f.crest.Radial(3, [&](int point) {
    // One colour for each of the three points; a higher count in Radial would read past the end of
    // this array.
    const Color colors[] = {kGold, kTeal, kBlue};
    f.crest.Paint(colors[point])
        .Segments(7)
        .Tube(Arc({0, 0.1f, -0.04f}, {0, 0.47f, -0.22f}, {0, 0.22f, -0.36f}), 0.115f, 0.014f);
    f.crest.Paint(kLemon).Segments(6).Sphere({0, 0.18f, -0.37f}, 0.045f);
  });
  Gem(f.torso.Paint(kSnow).At({0, 0.595f, 0}, {90, 0, 0}), Star(9, 0.22f, 0.15f), 0.11f);
  f.OnTorso([](MeshBuilder& b) { Decal(b.Paint(kGold), {0, 0.01f}, Oval(0.07f, 0.075f, 4)); });
  // The curled toe belongs to the shin, so one call gives it to both feet.
  f.shin.Paint(kViolet).Segments(4).Tube(Arc({0, -0.11f, 0.08f}, {0, -0.09f, 0.17f}, {0, -0.03f, 0.13f}, 3), 0.032f,
                                         0.008f);
  return f;
}

Figure Diver() {
  Figure f({.head = kNavy, .shirt = kNavy, .hands = kTan, .shoes = kLime});
  FacePatch(f, kTan);
  BeadEyes(f);
  Smile(f, -0.09f);
  Decal(f.head.Paint(kIce), {0, 0.008f}, Oval(0.135f, 0.066f), 1);
  // Scale applies before the turn: the ring becomes about 0.13 wide and stays 0.074 high, a frame
  // for the pane of 0.135 by 0.066.
  f.head.Paint(kOrange).At({0, 0.01f, 0.168f}, {90, 0, 0}, {1.75f, 1.8f, 1}).Torus(kZero, 0.074f, 0.016f, 4).At();

  f.head.Paint(kLime).Segments(5).Tube(Arc({0.05f, -0.12f, 0.16f}, {0.29f, -0.17f, 0.1f}, {0.225f, 0.3f, -0.02f}),
                                       0.024f);
  // Starts at height 0.27, below the tube's end at 0.3, so the cap swallows the open end.
  f.head.Paint(kOrange).Cylinder({0.228f, 0.27f, -0.015f}, {0.22f, 0.35f, -0.03f}, 0.034f);
  f.torso.Paint(kGold, kLemon).Segments(12).Torus({0, 0.33f, 0}, 0.18f, 0.062f, 5);
  f.torso.Segments(8).Sphere({0, 0.44f, 0.25f}, 0.075f).Segments(5).Cone({0, 0.35f, -0.2f}, {0, 0.45f, -0.31f}, 0.05f);
  f.torso.Paint(kOrange).Ellipsoid({0, 0.425f, 0.325f}, {0.045f, 0.018f, 0.04f});
  f.torso.Mirrored([&] { f.torso.Paint(kInk).Segments(4).Sphere({0.036f, 0.465f, 0.308f}, 0.013f); });
  // The fins have the same pitch of -20 as the shoes get from kFootPitch in Figure.cpp, so they
  // lie along the soles. The two values must change together.
  f.shin.Paint(kLime)
      .At({0, -0.135f, 0}, {-20, 0, 0})
      .Extrude({{-0.04f, 0.03f}, {0.04f, 0.03f}, {0.085f, 0.22f}, {0, 0.19f}, {-0.085f, 0.22f}}, -0.02f, 0.005f);
  return f;
}

Figure Astronaut() {
  Figure f({.head = kCocoa, .shirt = kSnow, .hands = kOrange, .shoes = kOrange, .girth = 1.15f, .brawn = 1.15f});
  WideEyes(f, kBark);
  Smile(f);
  // Shell and visor are two zones about the same axis, tipped back by 62 degrees. The shell begins
  // at latitude 4 and the glass ends at 6, so they overlap by 2 degrees, with the glass 0.004
  // further in. Both tilts must stay equal.
  f.head.Group([&] { Band(f.head.Paint(kSnow).Segments(14).At(kZero, {-62, 0, 0}), 4, 90, 0.266f); });
  // The visor has a builder of its own because Assemble gives that part the glass material.
  f.glass.Paint(kIce.WithAlpha(0.13f)).Segments(14).At(kZero, {-62, 0, 0});
  Zone(f.glass, -90, 6, 0.262f);
  f.head.Mirrored([&] {
    f.head.Paint(kBlue).Segments(8).Cylinder({0.22f, 0, -0.02f}, {0.295f, 0, -0.02f}, 0.075f, 0.055f);
  });
  // The aerial swings from its foot in the right or left ear cover, whichever side +x is, not from
  // the crown.
  f.crestPivot = {0.27f, 0, -0.02f};
  f.crest.Paint(kIron).Segments(3).Cylinder(f.crestPivot, {0.3f, 0.34f, -0.04f}, 0.011f);
  f.crest.Paint(kOrange).Glow(0.6f).Segments(6).Sphere({0.3f, 0.36f, -0.04f}, 0.036f);
  f.torso.Paint(kBlue)
      .RoundedBox({0, 0.44f, -0.19f}, {0.27f, 0.27f, 0.14f}, 0.04f)
      .Box({0, 0.46f, 0.13f}, {0.13f, 0.08f, 0.04f});
  f.torso.Mirrored([&] {
    f.torso.Paint(kIron).Segments(6).Cone({0.07f, 0.23f, -0.2f}, {0.07f, 0.38f, -0.2f}, 0.055f);
    f.torso.Paint(kLemon).Glow(0.8f).Box({0.03f, 0.46f, 0.15f}, Vec3{0.03f});
  });
  return f;
}

Figure Robot() {
  // No head is given, so the Figure adds no ball and the box below is the whole head. Hands are
  // named, or they would fall back to the sleeves' colour.
  Figure f({.shirt = kTeal, .sleeves = kIron, .hands = kGold, .trousers = kIron, .shoes = kTeal});
  f.head.Paint(kTeal, Lighter(kTeal, 0.4f)).RoundedBox({0, -0.01f, 0}, {0.42f, 0.33f, 0.35f}, 0.06f, 2);
  f.head.Paint(kInk).RoundedBox({0, -0.01f, 0.165f}, {0.33f, 0.22f, 0.04f}, 0.02f);
  // Kept apart from the head so that the eyes can be squashed to blink.
  f.eyes.Mirrored([&] {
    f.eyes.Paint(kCyan).Glow(1).At({0.075f, 0.015f, 0.185f}).Plate(Oval(0.036f, 0.046f, 8), 0.01f);
  });
  f.head.Mirrored([&] {
    f.head.Paint(kGold).Segments(8).Cylinder({0.2f, 0, 0}, {0.26f, 0, 0}, 0.075f, 0.05f);
    f.head.Paint(kCyan)
        .Glow(1)
        .Box({0.018f, -0.075f, 0.185f}, {0.036f, 0.014f, 0.01f})
        .Box({0.048f, -0.062f, 0.185f}, {0.022f, 0.014f, 0.01f});
  });
  f.crestPivot = {0, 0.15f, 0};
  f.crest.Paint(kIron)
      .Segments(5)
      .Cone(f.crestPivot, {0, 0.36f, 0}, 0.028f)
      .Paint(kLemon)
      .Glow(0.7f)
      .Segments(8)
      .Sphere({0, 0.34f, 0}, 0.055f);
  // Just wider than the plain torso, 0.145 to each side against 0.14, so the ball shows only above
  // and below the box.
  f.torso.Paint(kTeal).RoundedBox({0, 0.46f, 0}, {0.29f, 0.26f, 0.26f}, 0.04f);
  f.torso.Paint(kIvory)
      .Cylinder({0, 0.46f, 0.12f}, {0, 0.46f, 0.14f}, 0.07f)
      .Paint(kOrange)
      .Segments(3)
      .Cone({0, 0.45f, 0.145f}, {0.04f, 0.505f, 0.145f}, 0.014f);
  // The key turns on the point where its shaft enters the back.
  f.tailPivot = {0, 0.46f, -0.12f};
  f.tail.Paint(kGold).Segments(6).Cylinder(f.tailPivot, {0, 0.46f, -0.3f}, 0.022f);
  f.tail.Mirrored([&] { f.tail.Segments(8).Torus({0.08f, 0.46f, -0.32f}, 0.062f, 0.024f, 4); });
  return f;
}

Figure Hero() {
  Figure f({.head = kPeach,
            .shirt = kBlue,
            .hands = kGold,
            .trousers = kNavy,
            .shoes = kGold,
            .girth = 1.08f,
            .brawn = 1.1f});
  f.head.Mirrored([&] {
    // One patch for each eye, mirrored; together they make the mask.
    Decal(f.head.Paint(kNavy).Glow(0.4f).At(kZero, {-2, 22, 8}), {0, 0}, Oval(0.086f, 0.072f, 12));
  });
  WideEyes(f, kBlue);
  Smile(f, -0.085f);
  Hair(f, kCoal);
  f.crest.Paint(kCoal, kNavy)
      .Segments(8)
      .Tube(Arc({0, 0.14f, -0.04f}, {0, 0.22f, 0.24f}, {0.03f, 0.33f, 0.13f}), 0.1f, 0.015f);
  // Drawn through OnTorso, so the star follows the torso's curve at this girth of 1.08.
  f.OnTorso([](MeshBuilder& b) { Decal(b.Paint(kLemon).Glow(0.5f), {0, 0.04f}, Star(5, 0.105f, 0.05f)); });
  Belt(f, kGold, kSnow);
  Collar(f, kGold, 0.028f);
  Cape(f, kGold, kOrange, 0.3f);
  return f;
}

}  // namespace

Family Townsfolk() {
  return {{"stickman_blue", Inkling}, {"chef", Chef},           {"cowboy", Cowboy}, {"jester", Jester},
          {"diver", Diver},           {"astronaut", Astronaut}, {"robot", Robot},   {"hero", Hero}};
}

}  // namespace App::Content::Cast
