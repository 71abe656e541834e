/*
 * Builds the templates of the plants that are mown in the bonus level. Each model function turns a
 * colour into a small mesh, and AddPlant wraps that in a collider, the breakable component and a
 * hidden effect. The effect holds the stubble and two bursts of clippings, both tinted from the
 * plant's own colour. BuildMowingField lists the kinds, so one model can serve several colours, as
 * Flower does.
 */
#include "content/world/MowingField.h"

#include "content/world/Parts.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "foundation/scene/Layers.h"
#include "map/breakable/BonusLevelBreakables.h"

namespace App::Content {
namespace {

using namespace Layer::Game::BonusLevelBreakable;

// A layout is a picture of up to 170 plants, about 0.4 apart: each must be one clear colour from above, and cheap.
constexpr float kPlantRadius = 0.17f;
// Serves both as the longest life of a clipping and as the length of each effect, so an effect
// lasts until its last leaf is gone.
constexpr float kBurstSeconds = 0.6f;
constexpr Color kLeaf = Color::Hex(0x23a047);

MeshPtr Grass(Color color) {
  MeshBuilder b;
  b.Paint(Mix(color, kBlack, 0.25f), Mix(color, Color::Hex(0xd8ff5a), 0.45f)).Glow(0.4f).Flat().Segments(3);
  // A lathe of three segments that ends in a point: a spike with three sides.
  const auto blade = [&](float length) { b.Lathe({{0.09f, 0}, {0, length}}); };
  blade(0.55f);
  b.Radial(6, [&](int index) {
    b.At({0, 0, 0.08f}, {25, 0, 0});
    // The six outer blades lean outwards and alternate between two lengths, both shorter than the
    // upright one in the middle.
    blade(index % 2 ? 0.36f : 0.45f);
  });
  return b.Build();
}

MeshPtr Flower(Color color) {
  // Little blue and much green means yellow: red fails for want of green, white for its blue. Such
  // a flower gets a darker heart, as the usual yellow one would be lost on its petals.
  const bool isYellow = color.b < 0.3f && color.g > 0.7f;
  MeshBuilder b;
  b.Paint(kLeaf).Segments(3).Lathe({{0.07f, 0}, {0.03f, 0.3f}});
  b.Paint(Mix(color, kBlack, 0.12f), color).Glow(0.6f).Radial(5, [&](int) {
    b.At({0, 0.28f, 0}, {-18, 0, 0});
    b.Polygon({{0, 0}, {0.115f, 0.16f}, {0.06f, 0.26f}, {-0.06f, 0.26f}, {-0.115f, 0.16f}});
  });
  b.Paint(Color::Hex(isYellow ? 0xf07f1a : 0xffd93b)).Segments(6);
  return b.Lathe({{0.07f, 0.31f}, {0, 0.36f}}).Build();
}

MeshPtr Pumpkin(Color color) {
  MeshBuilder b;
  b.Paint(Mix(color, kRed, 0.25f), color).Glow(0.3f).Flat().Segments(7);
  b.Lathe({{0.14f, 0}, {0.22f, 0.14f}, {0.16f, 0.29f}, {0, 0.28f}});
  return b.Paint(kLeaf).Segments(3).Cone({0, 0.27f, 0}, {0.03f, 0.42f, 0}, 0.05f).Build();
}

MeshPtr Toadstool(Color color) {
  MeshBuilder b;
  b.Paint(Color::Hex(0xfff0d6)).Segments(4).Lathe({{0.09f, 0}, {0.06f, 0.22f}});
  // The spots lie just off the cap: at 0.09 from the middle the cap is about 0.342 high, and they
  // are at 0.352. Their tilt of 18 degrees follows its slope, which falls 0.05 over 0.16.
  b.Radial(3, [&](int) { b.At({0, 0.352f, 0.09f}, {18, 0, 0}).Polygon(Outline::Circle(0.03f, 5)); });
  return b.Paint(color, Mix(color, kWhite, 0.12f))
      .Segments(8)
      .Lathe({{0.22f, 0.19f}, {0.16f, 0.32f}, {0, 0.37f}})
      .Build();
}

ParticleSettings Clippings(Color color, int count) {
  return {.bursts = {{.count = count}},
          .shape = ParticleSettings::Shape::Cone,
          .radius = 0.1f,
          .coneAngle = 45,
          .lifetime = {0.4f, kBurstSeconds},
          .speed = {2.2f, 4},
          .size = {0.16f, 0.26f},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .colors = {color, color, Mix(color, kWhite, 0.35f), kLeaf},
          .gravity = 9,
          .sizeOverLife = {{0.6f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/leaf")};
}

void AddPlant(Node& templates, std::string name, MeshPtr (*model)(Color), uint32_t rgb) {
  // One mesh for every kind of plant; only the tint differs.
  static const MeshPtr kStubble = MeshBuilder().Polygon(Outline::Star(5, 0.15f, 0.09f), kDecalHeight).Build();
  const Color color = Color::Hex(rgb);

  Node& plant = templates.AddChild(std::move(name));
  // At a spacing of 0.4, two neighbouring colliders of radius 0.17 leave a gap of 0.06.
  plant.Add<Collider>().SetCapsule(kPlantRadius, 1.4f, {0, 0.5f, 0});
  plant.Add<BonusLevelBreakableObject>();
  AddMesh(plant, "body", model(color), kWhite, Material::Matte());

  // The stubble stays, so the mown picture can still be made out.
  Node& effect = AddMesh(plant, "effect", kStubble, Mix(color, Color::Hex(0x62cc7c), 0.8f), Material::Matte());
  // The names must match the two children added below, which hold 5 and 8 clippings.
  effect.SetActive(false).Add<BonusLevelBreakableObjectEffect>().Effects = {{"few", kBurstSeconds},
                                                                            {"many", kBurstSeconds}};
  AddParticles(effect, "few", Clippings(color, 5)).SetLocalPosition(kUp * 0.2f).SetActive(false);
  AddParticles(effect, "many", Clippings(color, 8)).SetLocalPosition(kUp * 0.2f).SetActive(false);
}

}  // namespace

void BuildMowingField(Node& field) {
  field.SetLayer(Layers::Breakable).Add<BonusLevelBreakables>();
  Node& templates = AddTemplates(field);
  AddPlant(templates, "grass", Grass, 0x1fa844);
  AddPlant(templates, "flower_red", Flower, 0xf5333f);
  AddPlant(templates, "flower_yellow", Flower, 0xffd91f);
  AddPlant(templates, "flower_blue", Flower, 0x3d8bff);
  AddPlant(templates, "flower_white", Flower, 0xffffff);
  AddPlant(templates, "flower_pink", Flower, 0xff86c8);
  AddPlant(templates, "pumpkin", Pumpkin, 0xff9420);
  AddPlant(templates, "toadstool", Toadstool, 0x5c3424);
  field.AddChild("src");
}

}  // namespace App::Content
