/*
 * Models the eight creature skins and lists them by catalogue name. Each maker sets base colours
 * and build in a Figure, adds a face from the shared features, then shapes ears, snouts, hats and
 * tails on the builder of the body part they should move with. Builder settings persist between
 * calls, so a bare shape call takes the paint, glow and placement left by the lines above. The
 * local helpers cover what several animals share, whiskers and pointed ears.
 */
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

void Whiskers(Figure& f, Color color) {
  f.head.Mirrored([&] {
    f.head.Paint(color).Segments(3);
    // The three whiskers leave one root and fan out, because only the tip depends on y: the
    // heights come to 0.008, -0.056 and -0.12.
    for (float y : {-0.02f, -0.06f, -0.1f})
      f.head.Cone({0.12f, -0.06f, 0.145f}, {0.29f, y * 1.6f + 0.04f, 0.13f}, 0.008f);
    // Half of the muzzle line. It starts at x = 0, so the mirrored half joins it there and the two
    // make a rounded w.
    Line(f.head.Paint(kInk), Bow({0, -0.06f}, {0.02f, -0.1f}, {0.048f, -0.07f}, 4), 0.011f, 2);
  });
}

void PointedEars(Figure& f, Color fur, float size) {
  f.head.Mirrored([&] {
    // Size scales the ear but not the point it grows from, so a very different size may need
    // another root. Depth is flattened to 0.6 of the rest: a size of 0.7 gives 0.7, 0.7 and 0.42.
    f.head.At({0.115f, 0.13f, 0}, {0, 0, -24}, Vec3{1, 1, 0.6f} * size).Segments(7);
    f.head.Paint(fur)
        .Lathe({{0.095f, 0}, {0.062f, 0.1f}, {0, 0.185f}})
        .Paint(kPink)
        .Segments(5)
        .Cone({0, 0.02f, 0.05f}, {0, 0.15f, 0.025f}, 0.055f);
  });
}

Figure Bunny() {
  Figure f({.head = kSnow, .shirt = kSky, .sleeves = kSnow, .trousers = kSky, .shoes = kSnow});
  SweetEyes(f);
  Nose(f, kPink, 0.02f);
  Whiskers(f, kIron);
  const auto ear = [&](Vec3 root, Vec3 euler, float length) {
    // The centre lies at 0.9 of the length, so the ear reaches 0.1 of it below the root and sinks
    // into the head. A length of 0.2 spans -0.02 to 0.38.
    f.crest.At(root, euler).Paint(kSnow).Segments(8).Ellipsoid({0, length * 0.9f, 0}, {0.068f, length, 0.04f});
    f.crest.Paint(kPink).Segments(6).Ellipsoid({0, length * 0.9f, 0.024f}, {0.04f, length * 0.72f, 0.024f});
  };
  ear({0.075f, 0.15f, 0}, {-5, 0, -12}, 0.2f);
  ear({-0.075f, 0.15f, 0}, {-5, 0, 14}, 0.13f);
  // This is the folded half of the ear above. That ear ends near (-0.135, 0.39), and this piece is
  // rooted just inside that end and turned by 112 degrees, so it hangs outward and down. Changing
  // the length or angle of the lower half pulls the fold apart.
  ear({-0.115f, 0.37f, -0.01f}, {15, 0, 112}, 0.105f);
  f.torso.Mirrored([&] {
    // The narrow end passes the centre line by 0.01, so the mirrored cones overlap in the middle
    // and form a bow tie.
    f.torso.Paint(kOrange).Segments(5).Cone({0.08f, 0.57f, 0.11f}, {-0.01f, 0.57f, 0.115f}, 0.04f);
  });
  RumpTail(f).Paint(kSnow).Segments(8).Sphere({0, 0.34f, -0.17f}, 0.08f);
  return f;
}

Figure Cat() {
  constexpr Color kGinger = Color::Hex(0xffb13d), kStripes = Color::Hex(0xd9731a);
  Figure f({.head = kGinger, .shirt = kGinger, .hands = kSnow, .shoes = kSnow});
  Decal(f.head.Paint(kIvory).Glow(0.5f), {0, -0.078f}, Oval(0.085f, 0.055f));
  // The muzzle's glow was set directly on the head builder, outside a group, and would otherwise
  // carry over to later shapes on the head.
  f.head.Glow(0);
  WideEyes(f, kLeaf);
  Nose(f, kPink, 0.02f);
  Whiskers(f, kSnow);
  PointedEars(f, kGinger, 1);
  for (float pitch : {-48.f, -110.f, -150.f}) {
    // Turning about the head's centre carries the same three short stripes to the brow, just
    // behind the crown and down the back. A pitch of -90 would be the very top.
    for (float x : {-0.05f, 0.f, 0.05f})
      Line(f.head.Paint(kStripes).At(kZero, {pitch, 0, 0}), {{x, -0.05f}, {x, 0}, {x, 0.05f}}, 0.026f);
  }
  Bib(f, kIvory);
  Collar(f, kBlue, 0.028f);
  f.torso.Paint(kLemon).Segments(7).Sphere({0, 0.555f, 0.135f}, 0.04f);
  RumpTail(f).Paint(kStripes, kGinger).Segments(6);
  f.tail.Tube({{0, 0.32f, -0.08f},
               {0.02f, 0.3f, -0.22f},
               {0.07f, 0.37f, -0.33f},
               {0.12f, 0.5f, -0.36f},
               {0.17f, 0.62f, -0.35f},
               {0.25f, 0.67f, -0.37f}},
              0.036f, 0.042f);
  f.tail.Paint(kSnow).Sphere({0.28f, 0.665f, -0.375f}, 0.055f);
  return f;
}

Figure Mushroom() {
  Figure f({.head = kIvory, .shirt = kIvory, .trousers = kStraw, .shoes = kBark, .girth = 1.12f});
  BeadEyes(f);
  Blush(f);
  Smile(f);
  // The group puts the whole cap under one tilt and stretch, so the spots inside can be placed as
  // if on a plain ball and still land on the widened surface.
  f.head.At({0, 0.11f, -0.03f}, {-16, 0, 0}, {1.9f, 1.25f, 1.9f})
      .Group([&] {
        f.head.Segments(18).Paint(kStraw).Lathe({{0.07f, 0}, {kBall * 0.96f, -0.02f}});
        Zone(f.head.Paint(kPlum, kViolet), -8, 90);
        f.head.Paint(kIce).Glow(0.4f).Radial(5, [&](int) {
          Decal(f.head.At(kZero, {-24, 0, 0}), {0, 0}, Oval(0.04f, 0.046f));
          // Five repeats are 72 degrees apart, so a turn of 36 puts the small spots midway between
          // the large ones.
          Decal(f.head.At(kZero, {-52, 36, 0}), {0, 0}, Oval(0.024f, 0.026f, 8));
        });
        Decal(f.head.At(kZero, {-90, 0, 0}), {0, 0}, Oval(0.045f, 0.045f));
      })
      .At();
  Gem(f.torso.Paint(kLeaf).At({0, 0.58f, 0}, {90, 0, 0}), Star(6, 0.2f, 0.11f), 0.09f);
  return f;
}

Figure Dragon() {
  Figure f({.head = kLeaf, .shirt = kLeaf, .shoes = kMoss, .girth = 1.15f});
  WideEyes(f, kOrange);
  f.head.Paint(kLime).Ellipsoid({0, -0.095f, 0.16f}, {0.125f, 0.07f, 0.115f});
  f.head.Mirrored([&] {
    f.head.Paint(kMoss).Segments(4).Sphere({0.04f, -0.055f, 0.245f}, 0.016f);
    f.head.Paint(kWhite).Cone({0.07f, -0.12f, 0.235f}, {0.07f, -0.185f, 0.24f}, 0.018f);
    f.head.Paint(kStraw, kIvory)
        .Segments(6)
        .Tube(Arc({0.1f, 0.13f, 0}, {0.16f, 0.28f, -0.02f}, {0.17f, 0.33f, -0.15f}, 4), 0.05f, 0.008f);
  });
  // The spikes point along the turned up axis, from slightly forward at 15 to straight back at
  // -90, in steps of 35 degrees.
  for (float pitch : {15.f, -20.f, -55.f, -90.f})
    f.head.Paint(kGold).Segments(4).At(kZero, {pitch, 0, 0}).Cone({0, 0.18f, 0}, {0, 0.29f, -0.02f}, 0.05f);
  Bib(f, kLemon);
  BatWings(f, kMoss, kGold, 1);
  // The tail goes on the torso because BatWings has filled f.tail with the wings and set its pivot
  // at shoulder height; drawn there, it would swing with them.
  f.torso.Paint(kLeaf).Segments(7).Tube(Arc({0, 0.34f, -0.06f}, {0, 0.14f, -0.3f}, {0.05f, 0.3f, -0.48f}, 5), 0.09f,
                                        0.02f);
  Gem(f.torso.Paint(kGold).At({0.055f, 0.33f, -0.5f}, {-45, 0, 0}),
      {{0, 0.1f}, {0.07f, -0.03f}, {0, -0.02f}, {-0.07f, -0.03f}}, 0.05f);
  return f;
}

Figure Alien() {
  constexpr Vec3 kSkull{1.22f, 1.3f, 1.1f}, kSkullCenter{0, 0.05f, 0};
  Figure f({.shirt = kSteel, .hands = kLime, .trousers = kViolet, .shoes = kSteel, .girth = 0.9f, .brawn = 0.88f});
  f.head.At(kSkullCenter, kZero, kSkull).Paint(kLeaf, kLime).Segments(18).Sphere(kZero, kBall);
  Line(f.head.Paint(kInk), Bow({-0.03f, -0.115f}, {0, -0.14f}, {0.03f, -0.115f}), 0.011f);
  // The eyes repeat the skull's centre and stretch, so decals placed for an ordinary head lie on
  // the enlarged one. Both must use the same constants.
  f.eyes.At(kSkullCenter, kZero, kSkull).Mirrored([&] {
    f.eyes.At(kZero, {8, 26, 32}).Glow(0.6f);
    Decal(f.eyes.Paint(kViolet, kInk), {0, 0}, Oval(0.07f, 0.042f, 12));
    Decal(f.eyes.Paint(kWhite), {0.02f, 0.012f}, Oval(0.016f, 0.012f, 6), 1);
  });
  f.crest.Mirrored([&] {
    f.crest.Paint(kLime).Segments(5).Tube(Arc({0.08f, 0.26f, 0}, {0.1f, 0.4f, 0}, {0.19f, 0.43f, 0.02f}, 4), 0.024f,
                                          0.016f);
    f.crest.Paint(kSnow)
        .Segments(8)
        .Sphere({0.21f, 0.44f, 0.02f}, 0.06f)
        .Paint(kPlum)
        .Segments(6)
        .Sphere({0.205f, 0.445f, 0.06f}, 0.03f);
  });
  f.torso.Paint(kViolet).Segments(12).Lathe({{0.06f, 0.54f}, {0.21f, 0.61f}, {0.06f, 0.6f}});
  Belt(f, kPlum, kCyan);
  return f;
}

Figure Shark() {
  constexpr Color kHide = Color::Hex(0x4b8fe0);
  Figure f({.head = kHide, .shirt = kHide, .girth = 1.15f});
  FacePatch(f, kPeach);
  BeadEyes(f);
  Grin(f);
  f.head.Paint(kHide).Segments(12).At({0, 0.14f, 0.06f}, {72, 0, 0}).Ellipsoid(kZero, {0.19f, 0.27f, 0.11f});
  // The placement of the snout still applies. This ellipsoid is smaller but shifted by 0.025 along
  // the local axis that now points mostly down, so it shows only beneath: 0.12 against the hide's
  // 0.11.
  f.head.Paint(kSnow).Ellipsoid({0, 0.005f, 0.025f}, {0.175f, 0.25f, 0.095f}).At().Mirrored([&] {
    // The chain ends by choosing white, glow and four segments for the teeth in both loops below,
    // so the eye must be drawn first.
    f.head.Paint(kInk).Segments(7).Sphere({0.125f, 0.235f, 0.17f}, 0.034f).Paint(kWhite).Glow(0.6f).Segments(4);
    for (Vec3 root : {Vec3{0.035f, 0.13f, 0.265f}, Vec3{0.1f, 0.11f, 0.225f}, Vec3{0.148f, 0.08f, 0.155f}}) {
      f.head.Cone(root, root - kUp * 0.085f, 0.034f);
    }
    for (Vec3 root : {Vec3{0.04f, -0.17f, 0.12f}, Vec3{0.105f, -0.14f, 0.11f}})
      f.head.Cone(root, root + Vec3{0, 0.05f, 0.06f}, 0.028f);
  });
  f.crest.Paint(kHide, kNavy).At({0, 0.24f, -0.1f}, {0, 90, 0});
  // The outline is drawn in profile: the quarter turn sends its x axis backward, so the tip at
  // (0.15, 0.2) gives a swept fin.
  Gem(f.crest, {{-0.13f, -0.06f}, {-0.07f, 0.08f}, {0.02f, 0.18f}, {0.15f, 0.2f}, {0.1f, 0.07f}, {0.13f, -0.14f}},
      0.14f);
  Bib(f, kSnow);
  RumpTail(f).Paint(kHide).Segments(8).Tube(Arc({0, 0.36f, -0.04f}, {0, 0.25f, -0.22f}, {0, 0.32f, -0.38f}, 4), 0.11f,
                                            0.03f);
  Gem(f.tail.Paint(kHide, kNavy).At({0, 0.33f, -0.4f}, {0, 90, 25}),
      {{-0.06f, 0}, {0.02f, 0.13f}, {0.13f, 0.19f}, {0.06f, 0}, {0.11f, -0.14f}, {0.01f, -0.09f}}, 0.07f);
  return f;
}

Figure Unicorn() {
  Figure f({.head = kSnow, .shirt = kSnow, .hands = kViolet, .shoes = kViolet, .girth = 1.08f});
  SweetEyes(f);
  f.head.Paint(Lighter(kPink, 0.45f)).Ellipsoid({0, -0.1f, 0.15f}, {0.11f, 0.072f, 0.1f});
  f.head.Mirrored([&] { f.head.Paint(kViolet).Segments(4).Sphere({0.038f, -0.075f, 0.235f}, 0.013f); });
  PointedEars(f, kSnow, 0.7f);
  f.head.At({0, 0.15f, 0.09f}, {24, 0, 0}).Paint(kGold, kLemon).Segments(6);
  // The radius steps out again at 0.085 and 0.165, which makes the ridges of the horn.
  f.head.Lathe({{0.058f, 0}, {0.04f, 0.08f}, {0.048f, 0.085f}, {0.025f, 0.16f}, {0.032f, 0.165f}, {0, 0.3f}}).At();
  for (int lock = 0; lock < 6; ++lock) {
    // The six locks run from -2 to -117 degrees, over the crown and down the back of the head. The
    // index reads kRainbow directly, so it needs at least six colours.
    f.head.Paint(kRainbow[lock]).At(kZero, {-2 - 23.f * lock, 0, 0}).Ellipsoid({0, 0.22f, 0}, {0.075f, 0.085f, 0.065f});
  }
  RumpTail(f).Segments(5);
  for (int lock = 0; lock < 3; ++lock) {
    const float x = 0.05f * (lock - 1);
    f.tail.Paint(kRainbow[2 * lock])
        .Tube(Arc({0, 0.34f, -0.1f}, {x, 0.52f, -0.3f}, {x * 2, 0.2f, -0.38f}, 4), 0.03f, 0.048f);
  }
  return f;
}

Figure Snowman() {
  Figure f({.head = kSnow,
            .shirt = kSnow,
            .sleeves = kBark,
            .hands = kBlue,
            .shoes = kCoal,
            .girth = 1.45f,
            .brawn = 0.85f});
  BeadEyes(f, 0.9f);
  for (float x : {-0.07f, -0.036f, 0.f, 0.036f, 0.07f})
    Decal(f.head.Paint(kCoal), {x, -0.11f + x * x * 6}, Oval(0.012f, 0.012f, 6));
  f.head.Paint(kOrange).Segments(7).Cone({0, -0.035f, 0.18f}, {0, -0.02f, 0.38f}, 0.04f);
  f.crest.At({0.02f, 0.155f, -0.01f}, {-8, 0, -10}).Segments(14).Paint(kCoal);
  f.crest.Lathe({{0, 0}, {0.23f, 0}, {0.23f, 0.022f}, {0.13f, 0.022f}, {0.155f, 0.27f}, {0, 0.27f}})
      .Paint(kTeal)
      .Lathe({{0.138f, 0.022f}, {0.144f, 0.095f}});
  Scarf(f, kTeal, kGold);
  // Scarf leaves the pivot alone, so it is set here to the height where the loose end is attached.
  f.tailPivot = {0, 0.6f, -0.1f};
  f.OnTorso([](MeshBuilder& b) {
    for (float y : {0.07f, 0.f, -0.07f}) Decal(b.Paint(kCoal), {0, y}, Oval(0.019f, 0.021f, 8));
  });
  return f;
}

}  // namespace

Family Creatures() {
  return {{"bunny", Bunny}, {"cat", Cat},     {"mushroom", Mushroom}, {"dragon", Dragon},
          {"alien", Alien}, {"shark", Shark}, {"unicorn", Unicorn},   {"snowman", Snowman}};
}

}  // namespace App::Content::Cast
