/*
 * Builds the templates of the obstacles on a map: bumpers and vaults, each with its colour painted
 * into a mesh of its own, and a wall and a pillar put together from single bricks. The bricks
 * share one white mesh and are tinted one by one. BuildGimmicks makes every template once, and the
 * colliders are plain shapes that take no account of the mesh.
 */
#include "content/world/Gimmicks.h"

#include "content/effects/Coins.h"
#include "content/kit/Theme.h"
#include "content/world/Parts.h"
#include "content/world/ground/GroundMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "foundation/scene/Layers.h"

namespace App::Content {
namespace {

constexpr Color kIron = Color::Hex(0x39456e);
constexpr Color kSteel = Color::Hex(0x7583b3);
constexpr Color kCapstone = Color::Hex(0xfff1dc);
// Every collider is this tall, so that it meets a fighter of any size.
constexpr float kReachHeight = 1.2f;

struct Paintwork {
  std::string_view suffix;
  uint32_t color;
};
// Each row yields two templates: "_brown" gives "Bumper_brown" and "Vault_brown".
constexpr Paintwork kPaintworks[] = {{"", 0x9b6bff},        {"_brown", 0xe0552b}, {"_green", 0x2fbf5a},
                                     {"_orange", 0xff8a1f}, {"_blue", 0x22a7f0},  {"_red", 0xff4f79},
                                     {"_yellow", 0xffbe0f}};

MeshPtr BumperMesh(Color color) {
  MeshBuilder b;
  b.Segments(16);
  b.Paint(kIron).Lathe({{0.4f, 0}, {0.38f, 0.09f}, {0.25f, 0.12f}});
  b.Paint(kWhite).Glow(0.3f).Torus({0, 0.24f, 0}, 0.3f, 0.11f, 5);
  b.Paint(color).Glow(0.1f).Lathe({{0.3f, 0.33f}, {0.4f, 0.4f}, {0.39f, 0.5f}, {0.29f, 0.58f}, {0, 0.58f}});
  // The star lies at 0.59, a hair above the cap's flat top at 0.58, since two faces at one height
  // would flicker.
  return b.Paint(kWhite).Glow(1).Polygon(Outline::Star(5, 0.25f, 0.115f), 0.59f).Build();
}

MeshPtr VaultMesh(Color color) {
  MeshBuilder b;
  b.Paint(kIron).Box({0, 0.04f, 0}, {0.58f, 0.08f, 0.52f});
  b.Paint(kSteel).RoundedBox({0, 0.42f, 0}, {0.72f, 0.7f, 0.64f}, 0.07f);
  // A door at the front and one at the back, since the camera circles.
  b.Radial(2, [&](int) {
    // The door is centred on the body's face at 0.32, so half of its 0.05 stands out. The dial
    // starts where the door ends, at 0.345.
    b.Paint(color).Box({0, 0.42f, -0.32f}, {0.52f, 0.5f, 0.05f});
    b.Paint(kIron).Segments(10).Cone({0, 0.42f, -0.345f}, {0, 0.42f, -0.37f}, 0.16f);
    b.Paint(Theme::kCoin).Glow(0.4f).At({0, 0.42f, -0.38f}).Plate(Outline::Star(4, 0.17f, 0.055f), 0.04f);
  });
  return b.At({0, 0.78f, 0}, {90, 0, 0}, Vec3{0.44f}).Append(*CoinMesh()).Build();
}

void AddRoundGimmick(Node& templates, std::string name, MeshPtr mesh) {
  constexpr float kRadius = 0.38f;
  Node& gimmick = templates.AddChild(std::move(name));
  // The capsule runs from 0.38 below the ground to 1.2 above it. Its rounded lower end is buried,
  // so a fighter meets upright sides.
  gimmick.Add<Collider>().SetCapsule(kRadius, kReachHeight + kRadius, {0, kReachHeight / 2 - kRadius / 2, 0});
  AddMesh(gimmick, "wrap", std::move(mesh), kWhite, Material::Glossy()).Add<BlobShadow>().radius = 0.62f;
}

// The blocks go layer by layer from the bottom, z fastest: the order in which the rules count them.
void AddBlockGimmick(Node& templates, std::string name, glm::ivec3 count, Vec3 block) {
  const Vec3 size = Vec3(count) * block;
  Node& gimmick = templates.AddChild(std::move(name));
  gimmick.Add<Collider>().SetBox({size.x, kReachHeight, size.z}, {0, kReachHeight / 2, 0});
  // The name gives y last, unlike `count`: the pillar's {2, 5, 2} becomes "BlockBuild_x2_z2_y5".
  Node& grid = gimmick.AddChild("wrap").AddChild("prs").AddChild(
      fmt::format("BlockBuild_x{}_z{}_y{}", count.x, count.z, count.y));

  for (int index = 0; index < count.x * count.y * count.z; ++index) {
    // In the pillar, index 7 gives z = 7 % 2 = 1, x = 7 / 2 % 2 = 1 and y = 7 / 4 = 1: the last
    // block of the second layer.
    const glm::ivec3 cell{index / count.z % count.x, index / (count.z * count.x), index % count.z};
    // One step along x or z moves on by one colour and one step up by two, so with three colours
    // no brick matches the one beside or above it.
    Color color = kBrickColors[(cell.x + cell.z + cell.y * 2) % std::size(kBrickColors)];
    if (cell.y == 0) color = Mix(kIron, kCapstone, 0.45f);
    if (cell.y == count.y - 1) color = Mix(kCapstone, color, 0.25f * ((cell.x + cell.z) % 2));
    // Centres the grid across x and z but not y, so the lowest course rests on the ground.
    AddMesh(grid, "block", BrickMesh(), color)
        .SetLocalPosition((Vec3(cell) + 0.5f) * block - Horizontal(size) / 2.f)
        .SetLocalScale(block);
  }
}

}  // namespace

const MeshPtr& BrickMesh() {
  // Narrower at the top and darker at the foot, so that each course shows without costing a bevel.
  static const MeshPtr kBrick = MeshBuilder()
                                    .Flat()
                                    .Segments(4)
                                    .Glow(0.2f)
                                    .Paint(Color::Hex(0xd8d0d8), kWhite)
                                    .At(kZero, {0, 45, 0})
                                    .Cylinder({0, -0.5f, 0}, {0, 0.5f, 0}, 0.7f, 0.63f)
                                    .Build();
  return kBrick;
}

void BuildGimmicks(Node& gimmicks) {
  gimmicks.SetLayer(Layers::Gimmick);
  Node& templates = AddTemplates(gimmicks);
  for (const auto& [suffix, color] : kPaintworks) {
    AddRoundGimmick(templates, fmt::format("Bumper{}", suffix), BumperMesh(Color::Hex(color)));
    AddRoundGimmick(templates, fmt::format("Vault{}", suffix), VaultMesh(Color::Hex(color)));
  }
  AddBlockGimmick(templates, "BreakableWall", {4, 4, 1}, {kWallWidth / 4, 0.19f, 0.32f});
  AddBlockGimmick(templates, "BreakablePillar", {2, 5, 2}, {0.25f, 0.22f, 0.25f});
  gimmicks.AddChild("src");
}

}  // namespace App::Content
