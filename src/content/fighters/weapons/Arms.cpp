// Weapons that were made to be weapons, the opponents' among them.
#include "content/fighters/weapons/Armoury.h"

namespace App::Content::Armoury {
namespace {

// The same outline twice: the inner one is scaled to 0.66 across but is 0.66 deep against 0.3, so
// the bright core breaks through both faces. With the shift of 0.2 the point ends at 0.95, near
// the usual length of 1.
void Arrowhead(MeshBuilder& b, Color edge, Color core) {
  const Points barbs{{0, 0.75f}, {-0.48f, -0.3f}, {0, -0.42f}, {0.48f, -0.3f}};
  Gem(b.Paint(edge).Glow(0.65f).At({0, 0.2f, 0}), barbs, 0.3f);
  Gem(b.Paint(core).Glow(0.85f).At({0, 0.2f, 0}, kZero, {0.66f, 0.66f, 1}), barbs, 0.66f);
}

void BlueArrowhead(MeshBuilder& b) { Arrowhead(b, Color::Hex(0x0088ff), kIce); }
void RedArrowhead(MeshBuilder& b) { Arrowhead(b, kFoe, Lighter(kPink, 0.7f)); }

void BarbedHook(MeshBuilder& b) {
  Gem(b.Paint(kWine), Star(4, 0.42f, 0.22f), 0.6f);
  // Tapers from 0.26 to nothing, first to the left and then over to the right, which gives the
  // hook its bend.
  b.Paint(kFoe).Glow(0.4f).Segments(4).Tube({kZero, {-0.2f, 0.6f, 0}, {0.42f, 1, 0}}, 0.26f, 0);
}

void BattleAxe(MeshBuilder& b) {
  b.Mirrored([&] {
    Gem(b.Paint(kSteel).At({0.42f, 0.3f, 0}),
        {{-0.4f, 0.1f}, {0.02f, 0.5f}, {0.26f, 0.26f}, {0.32f, 0}, {0.26f, -0.26f}, {0.02f, -0.5f}, {-0.4f, -0.1f}},
        0.16f);
    // Twice as deep as the blade, 0.32 against 0.16, so the red inlay shows on both faces.
    Gem(b.Paint(kFoe).At({0.3f, 0.3f, 0}), {{-0.3f, 0}, {0.1f, 0.28f}, {0.22f, 0}, {0.1f, -0.28f}}, 0.32f);
  });
  b.Paint(kGold).Segments(6).Lathe({{0, -0.2f}, {0.24f, -0.1f}, {0.17f, 0.55f}, {0, 1}});
}

void SawDisc(MeshBuilder& b) {
  Points teeth;
  for (Vec2 way : Outline::Circle(1, 10))
    teeth.insert(teeth.end(), {way * 0.5f, way * 0.72f + Vec2{way.y, -way.x} * 0.03f});
  Gem(b.Paint(kSnow).At({0, 0.25f, 0}), teeth, 0.14f);
  // Disc, hub and stud get deeper as they get smaller, 0.14, 0.24 and 0.6, so that each stands out
  // from the one around it on both sides.
  b.Paint(kLeaf).Segments(10).Cylinder({0, 0, -0.12f}, {0, 0, 0.12f}, 0.42f);
  Gem(b.Paint(kLemon), Oval(0.2f, 0.2f, 6), 0.6f);
}

void SpikedBall(MeshBuilder& b) {
  b.At({0, 0.3f, 0}, {90, 0, 0}).Paint(kCoal).Sphere(kZero, 0.44f).Paint(kSteel).Segments(4);
  // The turn of 90 degrees points the ball's own y axis at the viewer, so these seven spikes form
  // a ring in the plane of the picture. The two below stand on that axis, front and back. Spikes
  // start at 0.34, inside the ball of 0.44.
  b.Radial(7, [&](int) { b.Cone({0, 0, 0.34f}, {0, 0, 0.74f}, 0.15f); });
  for (float side : {1.f, -1.f}) b.Cone(kUp * side * 0.34f, kUp * side * 0.74f, 0.15f);
}

void WrappedHilt(MeshBuilder& b) {
  b.Paint(kGold).Cylinder({0, -0.08f, 0}, {0, 0.08f, 0}, 0.46f).Segments(6);
  // Five bands of 0.17 fill the grip from 0.08 to 0.93, where the pommel begins. Another count or
  // height means moving the pommel.
  for (int wrap = 0; wrap < 5; ++wrap)
    b.Paint(wrap % 2 ? kSnow : kNavy).Lathe({{0.19f, 0.08f + 0.17f * wrap}, {0.19f, 0.25f + 0.17f * wrap}});
  b.Paint(kGold).Cylinder({0, 0.93f, 0}, {0, 1.07f, 0}, 0.23f);
}

void BladePoint(MeshBuilder& b) {
  Gem(b.Paint(kSnow).Glow(0.3f),
      {{-0.26f, -0.2f}, {0.26f, -0.2f}, {0.3f, 0.35f}, {0.14f, 0.85f}, {-0.26f, 1.25f}, {-0.22f, 0.5f}}, 0.36f);
}

void Prongs(MeshBuilder& b) {
  // Takes whatever paint is set, gold here. The side prongs are placed at the end point of their
  // arms, (0.46, 0.72), so these two belong together.
  const auto prong = [&](Vec3 at) {
    Gem(b.At(at), {{0, 0.42f}, {-0.19f, -0.08f}, {0, -0.04f}, {0.19f, -0.08f}}, 0.22f);
  };
  b.Paint(kGold).Segments(5).Cylinder({0, -0.15f, 0}, {0, 0.9f, 0}, 0.22f, 0.07f).Mirrored([&] {
    b.Tube(Arc({0, 0.12f, 0}, {0.5f, 0.1f, 0}, {0.46f, 0.72f, 0}, 4), 0.12f, 0.07f);
    prong({0.46f, 0.72f, 0});
  });
  prong({0, 0.92f, 0});
}

void Scallop(MeshBuilder& b) {
  // Five ribs fan out from -44 to 44 degrees. The remainder is -1 for rib -1, which still counts
  // as true, so both odd ribs are pink and the other three ivory.
  for (int rib = -2; rib <= 2; ++rib) {
    b.Paint(rib % 2 ? kPink : kIvory)
        .Segments(5)
        .At({0, -0.15f, 0}, {0, 0, 22.f * rib})
        .Tube({kZero, {0, 0.72f, 0}}, 0.12f, 0.2f);
  }
}

void ThrowingStar(MeshBuilder& b) {
  Points blades;
  // Each direction gives an inner corner at 0.27 and a tip set far to the side. For (1, 0) the tip
  // is (0.55, 0.62), about 0.83 from the centre and 48 degrees further round, which makes the
  // blades sweep.
  for (Vec2 way : Outline::Circle(1, 4))
    blades.insert(blades.end(), {way * 0.27f, way * 0.55f + Vec2{-way.y, way.x} * 0.62f});
  Gem(b.Paint(kSteel).At({0, 0.3f, 0}, {0, 0, -45}), blades, 0.36f);
  b.Paint(kViolet).Cylinder({0, 0, -0.2f}, {0, 0, 0.2f}, 0.17f);
}

// The opponents' weapons are never offered, so no one sees them closer than across a platform.
constexpr uint32_t kCrowdRodSides = 8;

}  // namespace

// Where start and end name the same function, both tips look alike. Runs are short patterns that
// repeat: "thorn_red" is three rods and a thorn, then the same again. A larger radius in a run,
// such as 0.29 after 0.25, stands out as a ring.
Family Arms() {
  return {
      {"sf_blue", BlueArrowhead, BlueArrowhead, {Rod(Lighter(kCyan, 0.6f), Color::Hex(0x0070f5), 0.28f, 1)}},
      {"sf_red",
       RedArrowhead,
       RedArrowhead,
       {Rod(Lighter(kPink, 0.3f), Color::Hex(0xd4082a), 0.26f, 1, kCrowdRodSides)}},
      {"thorn_red", BarbedHook, BarbedHook,
       Runs({{Rod(kFoe, kWine, 0.23f, 0, kCrowdRodSides), 3}, {Shard(kFoeDark, Star(4, 0.5f, 0.17f), 0.6f), 1}})},
      {"boss_axe", BattleAxe, BattleAxe, Runs({{Rod(kFoe, kWine), 4}, {Rod(kLemon, kOrange, 0.29f), 1}})},
      {"grass_01", SawDisc, SawDisc, {Rod(kSnow, kIron)}},
      {"chain", SpikedBall, SpikedBall, Runs({{Link(kSteel, 0.38f), 1}, {Rod(kSteel, kCoal, 0.15f), 3}})},
      {"katana", WrappedHilt, BladePoint, {Rod(kWhite, Darker(kSteel, 0.6f), 0.25f, 0.6f)}},
      {"trident", Scallop, Prongs,
       Runs({{Rod(Lighter(kTeal, 0.5f), Darker(kTeal), 0.22f), 7}, {Bead(kSnow, 0.3f), 1}})},
      {"shuriken", ThrowingStar, ThrowingStar, Runs({{Rod(kIron, kInk, 0.2f), 3}, {Bead(kViolet, 0.26f), 1}})},
  };
}

}  // namespace App::Content::Armoury
