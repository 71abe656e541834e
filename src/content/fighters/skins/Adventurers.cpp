/*
 * Models a family of fighters, one function each, and lists them by name. Each function starts a
 * Figure from a palette and build, then adds features to its separate meshes: head and torso move
 * with the body, while crest and tail trail behind it. A mesh builder keeps its paint, segments
 * and placement from one statement to the next, so the order of calls matters and a bare At() ends
 * a placement. Mirrored draws its block on both sides, so a block need describe only one half.
 */
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

Figure Ninja() {
  constexpr Color kDusk = Color::Hex(0x38407e);
  Figure f({.head = kDusk, .shirt = kDusk, .hands = kPeach, .shoes = kCoal});
  Decal(f.head.Paint(kPeach).Glow(0.2f), {0, -0.002f}, Oval(0.16f, 0.066f, 14));
  FierceEyes(f, kWhite, kInk);
  Band(f.head.Paint(kCyan).Segments(14), 20, 38);
  f.head.Paint(kSteel).At({0, 0.104f, 0.19f}, {-28, 0, 0}).Box(kZero, {0.11f, 0.05f, 0.02f}).At();
  f.crestPivot = {0, 0.1f, -0.19f};
  // The knot sits on the pivot itself, so the two ribbon ends swing about it.
  f.crest.Paint(kCyan).Segments(6).Sphere(f.crestPivot, 0.05f).Mirrored([&] {
    Gem(f.crest.At({0.1f, 0.1f, -0.36f}, {-80, -30, 0}), {{0, -0.19f}, {0.045f, 0.08f}, {0, 0.2f}, {-0.045f, 0.08f}},
        0.035f);
  });
  Scarf(f, kBlue, kCyan);
  Belt(f, kCyan, std::nullopt);
  // The sword is built along the tilted y axis in three sections: scabbard up to 0.24, guard to
  // 0.26, grip to 0.38. The next statement relies on this placement still being in force.
  f.torso.At({0, 0.46f, -0.14f}, {0, 0, 48}).Segments(5).Paint(kCoal).Cylinder({0, -0.25f, 0}, {0, 0.24f, 0}, 0.026f);
  f.torso.Paint(kGold)
      .Cylinder({0, 0.24f, 0}, {0, 0.26f, 0}, 0.055f)
      .Paint(kSnow)
      .Cylinder({0, 0.26f, 0}, {0, 0.38f, 0}, 0.022f);
  return f;
}

void PerchParrot(MeshBuilder& b) {
  // Within the group the bird has its own origin, so its eyes mirror about its own middle instead
  // of the pirate's.
  b.At({-0.255f, 0.6f, -0.03f}, {0, -20, 10})
      .Group([&] {
        b.Segments(6)
            .Paint(kLeaf)
            .Ellipsoid({0, 0.04f, 0}, {0.052f, 0.075f, 0.055f})
            .Paint(kLime)
            .Sphere({0, 0.135f, 0.012f}, 0.048f);
        b.Segments(4)
            .Paint(kOrange)
            .Cone({0, 0.135f, 0.04f}, {0, 0.105f, 0.1f}, 0.025f)
            .Cone({0, 0.16f, 0}, {0, 0.23f, -0.03f}, 0.02f);
        b.Paint(kBlue).Cone({0, 0.02f, -0.02f}, {0, -0.1f, -0.1f}, 0.035f);
        b.Mirrored([&] { b.Paint(kInk).Sphere({0.03f, 0.148f, 0.043f}, 0.01f); });
      })
      .At();
}

Figure Pirate() {
  Figure f({.head = kTan, .shirt = kSnow, .sleeves = kBlue, .trousers = kNavy, .shoes = kCoal});
  BeadEyes(f);
  Grin(f);
  Decal(f.head.Paint(kCoal), {0.074f, 0}, Oval(0.048f, 0.048f), 4);
  Line(f.head, Bow({-0.08f, 0.13f}, {0.06f, 0.04f}, {0.19f, -0.04f}), 0.016f, 3);
  Hair(f, kBlue);
  // Three corners lie low, and the brim between them is turned up.
  const auto brim = [](float scale, float y, float rise) {
    // Twelve points, 30 degrees apart, repeat every four. With scale 1, y 0 and rise 0.15, point 0
    // is a corner 0.35 out and 0.045 up, and point 2 is the middle of a side, 0.22 out and 0.15
    // up.
    std::vector<Vec3> loop;
    for (int i = 0; i < 12; ++i) {
      constexpr float kReach[] = {0.35f, 0.25f, 0.22f, 0.25f}, kRise[] = {0.3f, 0.85f, 1, 0.85f};
      loop.push_back(AngleAxis(30.f * i, kUp) * Vec3{0, y + rise * kRise[i % 4], kReach[i % 4] * scale});
    }
    return loop;
  };
  f.head.At({0, 0.11f, -0.02f}, {-14, 0, 0})
      .Group([&] {
        // The 60-degree turn puts corners at 60, 180 and 300 degrees, so a turned-up side faces
        // the front, where the badge goes. It stays in force for the following lofts, which each
        // start on the ring where the last one ended and so leave no gap between the colours.
        f.head.At(kZero, {0, 60, 0}).Paint(kCoal).Loft({brim(0.5f, 0, 0), brim(0.9f, 0, 0), brim(1, 0, 0.15f)});
        f.head.Paint(kGold).Loft({brim(1, 0, 0.15f), brim(1.02f, 0.025f, 0.15f), brim(0.92f, 0.02f, 0.15f)});
        f.head.Paint(kCoal)
            .Loft({brim(0.92f, 0.02f, 0.15f), brim(0.45f, 0.06f, 0)})
            .Dome({0, 0.02f, 0}, {0.17f, 0.17f, 0.17f});
        f.head.Paint(kSnow).At({0, 0.08f, 0.218f}).Plate(Oval(0.036f, 0.032f, 8), 0.02f);
        f.head.At({0, 0.06f, 0.216f}).Mirrored([&] {
          f.head.At(kZero, {0, 0, 28}).Box(kZero, {0.14f, 0.016f, 0.012f});
        });
      })
      .At();
  f.OnTorso([](MeshBuilder& b) {
    // A radius 2 percent above kBall lifts the stripes clear of the shirt.
    for (float latitude : {-4.f, 18.f}) Zone(b.Paint(kBlue).Segments(12), latitude, latitude + 11, kBall * 1.02f);
  });
  Belt(f, kBark);
  PerchParrot(f.torso);
  return f;
}

Figure Viking() {
  Figure f({.head = kPeach,
            .shirt = kTeal,
            .sleeves = kPeach,
            .trousers = kBark,
            .shoes = kStraw,
            .girth = 1.2f,
            .brawn = 1.12f});
  BeadEyes(f);
  Nose(f, kTan, 0.036f);
  Band(f.head.Paint(kIron, kSteel).Segments(14), 28, 90);
  // Starts below the helmet's lower edge at 28 and overlaps it by 4 degrees, so no seam shows.
  Zone(f.head.Paint(kGold), 16, 32, 0.224f);
  Nape(f, kOrange);
  f.head.Mirrored([&] {
    f.head.Paint(kStraw, kSnow)
        .Segments(6)
        .Tube(Arc({0.14f, 0.13f, 0}, {0.39f, 0.13f, 0}, {0.32f, 0.39f, 0.03f}, 5), 0.066f, 0.008f);
    f.head.Paint(kOrange).Segments(5).Tube(Arc({0.015f, -0.065f, 0.2f}, {0.1f, -0.06f, 0.21f}, {0.1f, -0.3f, 0.2f}, 4),
                                           0.036f, 0.022f);
    f.head.Paint(kBlue).Cylinder({0.1f, -0.24f, 0.202f}, {0.1f, -0.27f, 0.2f}, 0.034f);
  });
  f.head.Paint(Darker(kOrange, 0.1f), kOrange).Ellipsoid({0, -0.13f, 0.065f}, {0.175f, 0.12f, 0.14f});
  Belt(f, kBark);
  // Pitched by -82 degrees, the lathe's axis points backwards. The three profiles share their end
  // points, so rim, face and boss join into one shield.
  f.torso.At({0, 0.46f, -0.15f}, {-82, 0, 0}).Paint(kGold).Lathe({{0, 0}, {0.19f, 0}, {0.165f, 0.025f}});
  f.torso.Paint(kBlue).Lathe({{0.165f, 0.025f}, {0.055f, 0.035f}}).Paint(kSteel).Lathe({{0.055f, 0.035f}, {0, 0.075f}});
  return f;
}

Figure Wizard() {
  Figure f({.head = kPeach, .shirt = kViolet, .trousers = kPlum, .shoes = kGold});
  BeadEyes(f);
  Nose(f, kTan);
  Hair(f, kSnow);
  f.head.Paint(kSteel, kSnow)
      .Segments(7)
      .Tube(Arc({0, -0.125f, 0.09f}, {0, -0.27f, 0.21f}, {0, -0.43f, 0.2f}, 4), 0.115f, 0.015f);
  f.head.Mirrored([&] {
    f.head.Paint(kSnow).Segments(4).Tube(
        Arc({0.015f, -0.065f, 0.2f}, {0.08f, -0.06f, 0.21f}, {0.13f, -0.13f, 0.17f}, 3), 0.03f, 0.01f);
  });
  // Only the brim and its band belong to the head; the cone is in the crest, so it lags behind
  // when the head moves.
  f.head.At({0, 0.115f, -0.02f}, {-14, 0, 0})
      .Paint(kPlum, kViolet)
      .Segments(16)
      .Lathe({{0, 0}, {0.33f, -0.025f}, {0.17f, 0.04f}});
  f.head.Paint(kGold).Segments(10).Lathe({{0.19f, 0.02f}, {0.17f, 0.085f}}).At();
  f.crest.Paint(kViolet, kBlue)
      .Tube({{0, 0.16f, -0.035f},
             {0, 0.28f, -0.055f},
             {0, 0.39f, -0.08f},
             {0.05f, 0.47f, -0.12f},
             {0.16f, 0.45f, -0.17f}},
            0.17f, 0.012f);
  f.crest.Paint(kLemon).Glow(0.6f);
  Gem(f.crest.At({0.2f, 0.41f, -0.18f}), Star(5, 0.06f, 0.028f), 0.04f);
  Gem(f.crest.At({0, 0.3f, 0.07f}, {-28, 0, 10}), Star(5, 0.055f, 0.025f), 0.03f);
  Gem(f.crest.At({-0.02f, 0.27f, -0.19f}, {10, 0, 0}), Star(5, 0.055f, 0.025f), 0.03f);
  Skirt(f, kViolet, kGold, 0.2f, 0.15f);
  return f;
}

Figure Knight() {
  Figure f({.shirt = kBlue, .sleeves = kIron, .hands = kSteel, .trousers = kIron, .shoes = kSteel, .girth = 1.08f});
  f.head.Paint(Darker(kSteel, 0.15f), kSnow)
      .Segments(16)
      .Lathe({{0, -0.18f}, {0.205f, -0.18f}, {0.195f, 0.08f}, {0.165f, 0.16f}, {0.09f, 0.205f}, {0, 0.215f}});
  // A dark drum, moved forward by 0.045, shows just at the front as the visor's slit: it reaches z
  // 0.22 there, beyond the helmet's radius of about 0.2, but 0.18 at the sides, where the helmet
  // hides it.
  f.head.Paint(kInk)
      .Segments(12)
      .At({0, 0, 0.045f}, kZero, {0.95f, 1, 0.92f})
      .Cylinder({0, -0.04f, 0}, {0, 0.05f, 0}, 0.19f)
      .At();
  f.eyes.Mirrored([&] {
    f.eyes.Paint(kCyan).Glow(1).At({0.07f, 0.005f, 0.205f}, {0, 20, 0}).Plate(Oval(0.026f, 0.03f, 8), 0.012f);
  });
  f.head.Paint(kGold)
      .Box({0, -0.02f, 0.21f}, {0.035f, 0.3f, 0.035f})
      .Segments(16)
      .Lathe({{0.19f, 0.048f}, {0.225f, 0.052f}, {0.19f, 0.095f}});
  f.head.Mirrored([&] {
    for (float yaw : {20.f, 34.f})
      f.head.Paint(kInk).At(kZero, {0, yaw, 0}).Box({0, -0.11f, 0.198f}, {0.018f, 0.065f, 0.012f});
  });
  f.crest.Paint(kGold).Segments(6).Cylinder({0, 0.2f, 0}, {0, 0.27f, 0}, 0.035f).Segments(8).Paint(kBlue, kCyan);
  f.crest.Ellipsoid({0, 0.35f, -0.02f}, {0.07f, 0.11f, 0.09f})
      .Tube(Arc({0, 0.38f, -0.03f}, {0, 0.47f, -0.28f}, {0, 0.14f, -0.34f}), 0.08f, 0.02f);
  f.upperArm.Paint(kSteel).Ellipsoid({0, -0.035f, 0}, {0.08f, 0.07f, 0.08f});
  f.OnTorso([](MeshBuilder& b) { Decal(b.Paint(kSnow), {0, 0.03f}, Star(4, 0.1f, 0.04f)); });
  Belt(f, kBark);
  return f;
}

Figure Samurai() {
  Figure f({.head = kPeach, .shirt = kNavy, .sleeves = kTeal, .trousers = kCoal, .shoes = kSnow});
  FierceEyes(f, kWhite, kInk);
  Smile(f, -0.08f);
  // This tilt holds for the dome and the brim pieces until the bare At() below.
  f.head.At({0, 0.01f, 0}, {-26, 0, 0}).Segments(14).Paint(kNavy, kBlue);
  Zone(f.head, 10, 90, 0.225f);
  f.head.Paint(kNavy).Lathe({{0.18f, 0.03f}, {0.32f, -0.035f}}).Paint(kGold).Lathe({{0.32f, -0.035f}, {0.295f, 0}});
  f.head.Paint(kTeal).Lathe({{0.295f, 0}, {0.21f, 0.07f}}).At();
  f.head.Mirrored([&] {
    f.head.Paint(kGold, kLemon).At({0, 0.2f, 0.19f}, {-12, 0, 0});
    // The outline begins and ends at x 0, where the two horns meet.
    f.head.Plate({{0, -0.03f},
                  {0.1f, -0.01f},
                  {0.18f, 0.06f},
                  {0.21f, 0.16f},
                  {0.17f, 0.27f},
                  {0.16f, 0.16f},
                  {0.12f, 0.09f},
                  {0.06f, 0.05f},
                  {0, 0.04f}},
                 0.022f);
  });
  f.upperArm.Paint(kGold).Cylinder({0, 0.01f, 0}, {0, -0.1f, 0}, 0.055f, 0.085f);
  Skirt(f, kTeal, kGold, 0.185f, 0.25f);
  // The pole leans back 0.29 over a height of 0.92, which is 17.5 degrees; the flag takes the same
  // angle and is centred 0.1 to the side, so that one edge of its 0.2 width runs along the pole.
  f.torso.Paint(kBark).Segments(4).Cylinder({0, 0.38f, -0.13f}, {0, 1.3f, -0.42f}, 0.013f);
  f.torso.At({0, 1.1f, -0.36f}, {-17.5f, 0, 0}).Paint(kSnow).Box({0.1f, 0, 0}, {0.2f, 0.38f, 0.012f});
  f.torso.Paint(kBlue).Segments(10).Cylinder({0.1f, 0.04f, -0.01f}, {0.1f, 0.04f, 0.01f}, 0.065f);
  return f;
}

Figure Angel() {
  Figure f({.head = kPeach, .shirt = kSnow, .trousers = kPeach, .shoes = kGold});
  SweetEyes(f);
  Smile(f);
  Hair(f, kGold);
  f.head.Segments(8).Paint(kGold, kLemon).Sphere({0, 0.15f, 0.14f}, 0.07f).Mirrored([&] {
    f.head.Sphere({0.1f, 0.12f, 0.125f}, 0.06f);
  });
  f.crest.Paint(kLemon).Glow(1).Segments(14).At({0, 0.33f, -0.03f}, {-20, 0, 0}).Torus(kZero, 0.15f, 0.025f, 3);
  Skirt(f, kSnow, kSky, 0.19f, 0.2f);
  f.tailPivot = {0, 0.5f, -0.1f};
  f.tail.Mirrored([&] {
    for (int feather = 0; feather < 4; ++feather) {
      // From the first feather to the last the length falls from 0.25 to 0.145 and the roll from
      // 36 to -27 degrees, which fans them from above to below the horizontal.
      const float length = 0.25f - 0.035f * feather;
      f.tail.At({0.04f, 0.5f, -0.13f}, {14, 24, 36.f - 21 * feather})
          .Paint(Mix(kSnow, kSky, 0.17f * feather))
          .Group([&] {
            f.tail.Segments(5)
                .At(kZero, {0, 0, -90})
                .Lathe({{0.02f, 0}, {0.058f, length * 1.3f}, {0.04f, length * 1.8f}, {0, length * 2}});
          });
    }
  });
  return f;
}

}  // namespace

Family Adventurers() {
  return {{"ninja", Ninja},   {"pirate", Pirate},   {"viking", Viking}, {"wizard", Wizard},
          {"knight", Knight}, {"samurai", Samurai}, {"angel", Angel}};
}

}  // namespace App::Content::Cast
