// Ten of these share a platform, so each adds only a few dozen triangles to the plain one, and stays mostly red.
#include "content/fighters/skins/Cast.h"

namespace App::Content::Cast {
namespace {

// Sleeves are not named, so they take the shirt's red. The crowd detail also means that costumes
// begin with 6 segments on head, crest, torso and tail.
Figure Grunt(Color trousers, Color eyes = kWhite) {
  Figure f({.head = kFoe,
            .shirt = kFoe,
            .hands = kFoeDark,
            .trousers = trousers,
            .shoes = kWine,
            .detail = Outfit::Detail::Crowd});
  FierceEyes(f, eyes);
  return f;
}

Figure Plain() {
  Figure f = Grunt(kFoe);
  Scowl(f);
  return f;
}

Figure Punk() {
  Figure f = Grunt(kCoal);
  Snarl(f);
  // Five spikes, 26 degrees apart, run from the brow (38) over the top to the back of the head
  // (-66). The x scale of 0.7 makes them narrow from side to side.
  for (float pitch : {38.f, 12.f, -14.f, -40.f, -66.f}) {
    f.head.Paint(kOrange, kLemon)
        .Segments(4)
        .At(kZero, {pitch, 0, 0}, {0.7f, 1, 1})
        .Cone({0, 0.17f, 0}, {0, 0.37f, -0.02f}, 0.07f);
  }
  // Pitched by 90 degrees, the star lies flat round the neck as a spiked collar.
  Gem(f.torso.Paint(kCoal).At({0, 0.6f, 0}, {90, 0, 0}), Star(6, 0.19f, 0.11f), 0.08f);
  return f;
}

Figure Hunter() {
  Figure f = Grunt(kBark);
  Scowl(f);
  // The placement holds for both lathes below, so brim and crown tilt as one hat. Its scale makes
  // the 0.22 brim about 0.19 wide and 0.27 long to each side.
  f.head.At({0, 0.125f, 0}, {-14, 0, 8}, {0.86f, 1, 1.22f}).Segments(8);
  f.head.Paint(kMoss)
      .Lathe({{0.1f, 0}, {0.19f, 0}, {0.22f, 0.05f}, {0.16f, 0.035f}})
      .Paint(kMoss, kLeaf)
      .Lathe({{0.16f, 0.035f}, {0.09f, 0.14f}, {0, 0.2f}});
  Gem(f.crest.Paint(kGold, kLemon).At({0.15f, 0.3f, -0.1f}, {-35, 30, -20}),
      {{0, -0.15f}, {0.05f, 0.03f}, {0, 0.17f}, {-0.05f, 0.03f}}, 0.04f);
  f.torso.Paint(kBark).Segments(5).Cylinder({0.06f, 0.34f, -0.14f}, {-0.13f, 0.63f, -0.18f}, 0.04f, 0.052f);
  return f;
}

Figure Bandit() {
  Figure f = Grunt(kFoeDark);
  f.head.Paint(kStraw).Segments(10).At(kZero, {-16, 0, 10}).Lathe({{0.17f, 0.05f}, {0.215f, 0.075f}, {0.17f, 0.15f}});
  f.head.Paint(kOrange).At(kZero, {-16, 0, -6}).Lathe({{0.19f, 0.1f}, {0.13f, 0.2f}, {0, 0.235f}}).At();
  // The bare At() before this line ends the hat's tilt, so the cloth hangs straight. It takes the
  // place of a mouth, 0.022 forward of the head's axis.
  f.head.Paint(kWine).Lathe({{0, -0.29f}, {0.17f, -0.14f}, {0.205f, -0.05f}}, {0, 0, 0.022f});
  // Moves the pivot to the back of the head, so that the knot swings from there and not from the
  // crown.
  f.crestPivot = {0, 0.08f, -0.2f};
  Gem(f.crest.Paint(kStraw).At({0, -0.04f, -0.26f}, {25, 0, 0}),
      {{0, 0.15f}, {0.07f, -0.1f}, {0, -0.16f}, {-0.07f, -0.1f}}, 0.05f);
  return f;
}

Figure Skier() {
  Figure f = Grunt(kFoeDark);
  Scowl(f);
  f.head.At(kZero, {-12, 0, 0}).Segments(10).Paint(kCoal).Lathe({{0.18f, 0.055f}, {0.212f, 0.07f}, {0.18f, 0.135f}});
  // Starts at the ring where the black band ends, radius 0.18 at height 0.135, so no gap shows
  // between them.
  f.head.Paint(kOrange, kGold).Lathe({{0.18f, 0.135f}, {0.12f, 0.22f}, {0, 0.26f}}).Mirrored([&] {
    Gem(f.head.Paint(kIce).Glow(0.5f).At({0.066f, 0.112f, 0.192f}, {-18, 20, 0}), Oval(0.07f, 0.05f, 6), 0.06f);
  });
  f.crest.Paint(kSnow).Sphere({0, 0.3f, -0.065f}, 0.075f);
  return f;
}

Figure Imp() {
  Figure f = Grunt(kWine, kLemon);
  Snarl(f);
  f.head.Mirrored([&] {
    f.head.Paint(kStraw, kIvory)
        .Segments(4)
        .Tube(Arc({0.11f, 0.13f, 0.02f}, {0.22f, 0.2f, 0.02f}, {0.17f, 0.33f, 0.02f}, 3), 0.055f, 0);
  });
  RumpTail(f).Paint(kFoeDark).Segments(3).Tube(Arc({0, 0.32f, -0.08f}, {0, 0.25f, -0.36f}, {0.1f, 0.52f, -0.36f}, 4),
                                               0.026f, 0.016f);
  // The barb sits just past the end of the tail's arc, (0.11, 0.55) against (0.1, 0.52); move one
  // and the other must follow.
  Gem(f.tail.Paint(kOrange).At({0.11f, 0.55f, -0.36f}, {-25, 0, -20}), {{0, 0.1f}, {0.07f, -0.04f}, {-0.07f, -0.04f}},
      0.05f);
  return f;
}

}  // namespace

Family Opponents() {
  return {{"stickman_red", Plain}, {"pc_003_red", Punk}, {"red_hunter", Hunter},
          {"red_bandit", Bandit},  {"red_skier", Skier}, {"red_imp", Imp}};
}

}  // namespace App::Content::Cast
