/*
 * Holds the look of the islands: field and edge colours by map colour, and themes by word, each
 * with a floor pattern, a rock colour, a trim piece and an emblem. The trim meshes are modelled
 * for one place on the side, with the origin on the outline and +z outwards, and are repeated
 * round it by whoever builds the ground. Emblems are drawn for radius 1 and scaled later. The
 * theme table is built on the first lookup and then kept, so its meshes stay loaded and the
 * references handed out stay valid.
 */
#include "content/world/ground/GroundThemes.h"

#include <algorithm>

#include "content/kit/Theme.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"

namespace App::Content {
namespace {

constexpr Color kChalk = kWhite.WithAlpha(0.42f);

// Sits about halfway down the side, which runs from 0.12 to 0.75 below the top. The base starts
// 0.03 behind the outline so that no gap shows.
MeshPtr Stud(Color color, int sides, float radius) {
  return MeshBuilder()
      .Paint(color)
      .Glow(0.5f)
      .Flat()
      .Segments(sides)
      .Cone({0, -0.43f, -0.03f}, {0, -0.43f, 0.1f}, radius)
      .Build();
}

MeshPtr Lamp() {
  return MeshBuilder().Paint(Color::Hex(0xffe27a)).Glow(1).Box({0, -0.43f, -0.02f}, {0.6f, 0.16f, 0.1f}).Build();
}

// Three points that hang from under the rim: leaves, icicles or drips.
MeshPtr Fringe(Color tip, Color root, float length, float width, float glow) {
  MeshBuilder b;
  b.Paint(tip, root).Glow(glow).Flat().Segments(4);
  for (const auto& [x, share] : {std::pair{-0.3f, 0.62f}, {0.f, 1.f}, {0.32f, 0.75f}}) {
    // The roots lie at the foot of the rim's skirt, 0.12 down. A length of 1.5 gives points of
    // 0.93, 1.5 and 1.125, flattened to half their depth.
    b.At({x, -0.12f, -0.02f}, kZero, {1, 1, 0.5f}).Cone(kZero, {0, -length * share, 0.12f}, width);
  }
  return b.Build();
}

MeshPtr Bunting() {
  MeshBuilder b;
  // Three flags 0.4 wide at steps of 0.43 reach from -0.63 to 0.63, which just fits the trim
  // spacing of 1.3 that the bonus theme uses.
  float x = -0.63f;
  for (uint32_t color : {0xff6fa5, 0xffd93b, 0x5ec8ff}) {
    b.Paint(Color::Hex(color))
        .Glow(0.6f)
        .Triangle({x + 0.4f, -0.12f, 0.03f}, {x, -0.12f, 0.03f}, {x + 0.2f, -0.62f, 0.1f});
    x += 0.43f;
  }
  return b.Build();
}

MeshPtr Spike() {
  return MeshBuilder()
      .Paint(Theme::kCoin)
      .Glow(0.3f)
      .Segments(6)
      .Cone({0, -0.43f, -0.03f}, {0, -0.5f, 0.5f}, 0.2f)
      .Build();
}

// A star of so many tips in a ring.
MeshPtr Emblem(int tips, float innerRadius, Color color = kChalk) {
  return MeshBuilder()
      .Paint(color)
      .Segments(32)
      .Ring(kZero, 0.225f, 0.245f)
      .Polygon(Outline::Star(tips, 0.19f, innerRadius))
      .Build();
}

MeshPtr BossEmblem() {
  MeshBuilder b;
  b.Paint(Theme::kCoin.WithAlpha(0.75f)).Segments(40).Ring(kZero, 0.44f, 0.47f);
  // The crown and, 0.03 below it, its band, both well inside the ring.
  b.Polygon({{-0.22f, -0.16f},
             {0.22f, -0.16f},
             {0.29f, 0.19f},
             {0.13f, 0.05f},
             {0, 0.27f},
             {-0.13f, 0.05f},
             {-0.29f, 0.19f}});
  return b.Polygon({{-0.22f, -0.25f}, {0.22f, -0.25f}, {0.22f, -0.19f}, {-0.22f, -0.19f}}).Build();
}

std::vector<GroundTheme> MakeThemes() {
  constexpr Color kEarth = Color::Hex(0xc98a52);
  const MeshPtr stud = Stud(kWhite, 6, 0.14f);
  const MeshPtr star = Emblem(5, 0.085f);
  // The first entry doubles as the fallback for unknown words, so it has to stay the plain checked
  // island. An empty pattern, as in ring01, makes the ground use its ringed field instead of a
  // sprite.
  return {
      {"cheker01", "world/checks", 2, kEarth, stud, 1.2f, star},
      {"stripe01", "world/stripes", 2, kEarth, stud, 1.2f, star},
      {"dot01", "world/dots", 1.6f, kEarth, stud, 1.2f, star},
      {"ring01", "", 0, kEarth, stud, 1.2f, nullptr},
      {"boss", "world/cobbles", 2.6f, Color::Hex(0x7a6aae), Spike(), 1.3f, BossEmblem()},
      {"city", "world/paving", 2, Color::Hex(0xa4b2e6), Lamp(), 1.3f, Emblem(5, 0.085f, Color::Hex(0x5f8ff0, 0.3f))},
      {"forest", "world/meadow", 2.4f, Color::Hex(0xc08448),
       Fringe(Color::Hex(0x2c9a4b), Color::Hex(0x74d65c), 0.95f, 0.24f, 0.3f), 1.6f, Emblem(8, 0.13f)},
      {"desert", "world/diamonds", 2, Color::Hex(0xe09a5a), Stud(Color::Hex(0x2fd0c8), 4, 0.24f), 1.1f,
       Emblem(12, 0.11f)},
      {"glacier", "world/frost", 3, Color::Hex(0x8fd2f5), Fringe(Color::Hex(0xbdeeff), kWhite, 1.5f, 0.19f, 0.6f), 1.6f,
       Emblem(6, 0.06f)},
      {"volcano", "world/cobbles", 2.6f, Color::Hex(0x74506c),
       Fringe(Color::Hex(0xff5a1f), Color::Hex(0xffd23a), 1.05f, 0.17f, 1), 2, Emblem(7, 0.1f)},
      {"bonus", "world/stripes", 2.4f, kEarth, Bunting(), 1.3f, nullptr},
  };
}

}  // namespace

GroundColors GroundColors::Of(eMapColor color) {
  // Indexed by the value of eMapColor, so the rows must keep the order of that enum and a new
  // colour needs a row of its own.
  constexpr std::pair<uint32_t, uint32_t> kFieldAndEdge[] = {
      {0xf7d59c, 0xd98c45},  // brown
      {0x8fe79c, 0x3fb873},  // green
      {0xffc274, 0xf08a2e},  // orange
      {0xa9e2ff, 0x4aa5ea},  // blue
      {0xffc0b0, 0xea6a62},  // red
      {0xffe98c, 0xf0b232},  // yellow
      {0xf0e4d4, 0x7d84c4},  // gray
  };
  const auto [field, edge] = kFieldAndEdge[static_cast<int>(color)];
  return {Color::Hex(field), Color::Hex(edge)};
}

const GroundTheme& GroundTheme::Of(std::string_view word) {
  // The words are views of string literals, which outlive the table.
  static const std::vector<GroundTheme> kThemes = MakeThemes();
  const auto found = std::ranges::find(kThemes, word, &GroundTheme::word);
  return found == kThemes.end() ? kThemes.front() : *found;
}

}  // namespace App::Content
