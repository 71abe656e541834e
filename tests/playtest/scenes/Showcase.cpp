// Everything that the renderer can do, in one picture.
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/TestScene.h"

using namespace Engine;

namespace {

// The portrait figure stands on this layer. The main camera draws layer 0 alone, so the figure is
// seen only through the portrait camera.
constexpr int kStageLayer = 8;
constexpr Color kBlue = Color::Hex(0x2f7bff);
constexpr Color kCoral = Color::Hex(0xf2434f);
constexpr Color kGold = Color::Hex(0xffc928);

// The mesh is a shared pointer, so many props can use one mesh, as the towers do. The node is
// returned so that the caller can add a shadow or change the scale.
Node& Put(Node& parent, Vec3 position, MeshPtr mesh, Color color = kWhite, Material material = {}) {
  Node& node = parent.AddChild("Prop").SetLocalPosition(position);
  node.Add<MeshRenderer>().Set(std::move(mesh), color, std::move(material));
  return node;
}

Sprite Chequer() {
  constexpr int kSize = 128;
  auto texture = std::make_shared<Texture>(kSize, kSize);
  for (int i = 0; i < kSize * kSize; ++i) {
    // The test is true where both coordinates lie in the first half or both in the second, so two
    // diagonal quarters of 64 by 64 are filled. All four channels get 40, alpha included, which
    // makes the squares a faint tint.
    if ((i % kSize < kSize / 2) == (i / kSize < kSize / 2)) std::fill_n(&texture->Pixels()[i * 4], 4, 40);
  }
  return Sprite{texture};
}

void AddIsland(Node& root) {
  std::vector<Vec2> rim = Outline::Circle(1, 60);
  // The wave repeats every 12 points, so the 60 points carry exactly five bulges and the outline
  // closes without a step. The radius runs from 2.95 to 3.65.
  for (size_t i = 0; i < rim.size(); ++i) rim[i] *= 3.3f + 0.35f * std::cos(i * kPi / 6);
  const std::vector<Vec2> lawn = Outline::Inset(rim, 0.12f);
  Material grass = Material::Matte();
  grass.pattern = Chequer();
  grass.patternSize = 1.6f;
  Put(root, kZero, MeshBuilder{}.Polygon(lawn).Build(), Color::Hex(0x6fd692), grass);

  MeshBuilder b;
  // The first loft joins the rim to the smaller lawn at the same height and so closes the ring
  // between them. The second is the grass edge, which drops by 0.4.
  b.Loft({Outline::Loop(rim, 0), Outline::Loop(lawn, 0)});
  b.Paint(Color::Hex(0x3fae74)).Loft({Outline::Loop(rim, -0.4f), Outline::Loop(rim, 0)});
  b.Flat().Paint(Color::Hex(0x7a4a2a), Color::Hex(0xd9924f));
  // The last number scales the outline: the rock shrinks from 0.97 just below the edge to 0.75 and
  // finally to a single point at a depth of 4.
  b.Loft({Outline::Loop(rim, -4, 0), Outline::Loop(rim, -2, 0.75f), Outline::Loop(rim, -0.4f, 0.97f)});
  Put(root, kZero, b.Build(), kWhite, Material::Matte());
}

void AddCity(Node& root) {
  // The box is 30 high around -15, so its roof lies at height 0 and the height given to each tower
  // is the height of its roof.
  const MeshPtr tower = MeshBuilder{}.Paint(Color::Hex(0xe4f2ff)).Box({0, -15, 0}, {2.2f, 30, 2.2f}).Build();
  // The fixed seed gives the same city in each run, so pictures of the scene can be compared.
  RandomStream random{3};
  for (int i = 0; i < 70; ++i) {
    // The index is split into seven columns 5 apart and ten rows 6 apart. Even when neighbours are
    // shifted towards each other by 1 each, towers 2.2 wide keep a gap of 0.8.
    Put(root, {i % 7 * 5 - 15 + random.Range(-1.f, 1.f), random.Range(-16.f, -7.f), i / 7 * 6}, tower);
  }
}

MeshPtr Figure() {
  MeshBuilder b;
  b.Segments(16).Sphere({0, 0.88f, 0}, 0.19f).Segments(10).Capsule({0, 0.4f, 0}, {0, 0.58f, 0}, 0.12f);
  // One leg and one arm are described on the positive side, and Mirrored supplies the other pair.
  b.Segments(8).Mirrored([&] {
    b.Capsule({0.06f, 0.36f, 0}, {0.14f, 0.06f, 0}, 0.065f);
    b.Tube(Outline::Arc({0.08f, 0.62f, 0}, {0.28f, 0.6f, 0}, {0.32f, 0.38f, -0.05f}, 4), 0.055f);
  });
  return b.Build();
}

void AddFigures(Node& root) {
  const MeshPtr figure = Figure();
  Put(root, {0, 0, -1.8f}, figure, kBlue, Material::Glossy()).Add<BlobShadow>();
  // The glass ball spans heights from -0.2 to 1.2 and the figure ends at 1.07, so it is wholly
  // enclosed and has to be seen through the glass.
  Put(root, {0, 0.5f, -1.8f}, MeshBuilder{}.Segments(20).Sphere(kZero, 0.7f).Build(), Color::Hex(0x9be8ff, 0.2f),
      Material::Glass());
  Put(root, {-1.05f, 0, -2.75f}, figure, kCoral).Add<BlobShadow>();
  // A negative scale on one axis mirrors the mesh and turns the winding of its triangles round, a
  // case the renderer has to handle.
  Put(root, {1.3f, 0.7f, -1.6f}, figure, kCoral).SetLocalScale({-1, 1, 1}).Add<BlobShadow>();
  Put(root, {0, 0, 2.2f}, figure, kCoral, Material::Glossy()).SetLocalScale(1.8f).Add<BlobShadow>();
}

void AddShapes(Node& root) {
  MeshBuilder b;
  // Placement and paint stay in force for the shapes that follow until they are set again, so the
  // order of the calls matters.
  b.Paint(kGold).At({-1.8f, 0.4f, 1.2f}).Plate(Outline::Star(5, 0.4f, 0.2f), 0.15f);
  b.Paint(Color::Hex(0x9b6bff)).At({-0.7f, 0.25f, 1}, {0, 30, 0}).RoundedBox(kZero, Vec3{0.5f}, 0.1f, 2);
  b.Paint(Color::Hex(0xffb020)).At({0.7f, 0.25f, 1}, {0, 30, 0}).Box(kZero, Vec3{0.5f});
  b.Paint(kBlue, kWhite)
      .At({1.8f, 0, 1.2f})
      .Lathe({{0, 0}, {0.2f, 0}, {0.32f, 0.25f}, {0.25f, 0.5f}, {0.1f, 0.7f}, {0, 0.7f}});
  // At without arguments returns to the origin, which is why the remaining shapes give their full
  // positions.
  b.At().Paint(Color::Hex(0xff8fc7)).Torus({-1.6f, 0.1f, -0.2f}, 0.25f, 0.1f).Dome({-0.55f, 0, -0.2f}, 0.3f);
  // Flat and Segments come after the cylinder and so affect only the cone, which gets six flat
  // sides.
  b.Paint(kWhite).Cylinder({0.55f, 0, -0.2f}, {0.55f, 0.4f, -0.2f}, 0.22f).Flat().Segments(6);
  b.Paint(kGold).Cone({1.6f, 0, -0.2f}, {1.6f, 0.6f, -0.2f}, 0.3f);
  Put(root, kZero, b.Build());
}

void AddParticles(Node& root) {
  root.AddChild("Sparks")
      .SetLocalPosition({-1.3f, 0.6f, -1.6f})
      .Add<ParticleSystem>()
      .Set({.loop = true,
            .rate = 70,
            .lifetime = {0.2f, 0.35f},
            .speed = {2, 4},
            .size = 0.09f,
            .colors = {kGold, kWhite},
            .drag = 3,
            .stretch = 0.1f});
  // Here the particles are meshes: thin discs with a radius of 0.14, which a size of 1 leaves at
  // their own measure.
  root.AddChild("Coins")
      .SetLocalPosition({0, 1.9f, 2.2f})
      .Add<ParticleSystem>()
      .Set({.loop = true,
            .rate = 14,
            .shape = ParticleSettings::Shape::Cone,
            .speed = {3, 4},
            .size = 1,
            .spin = {200, 500},
            .colors = {kGold},
            .gravity = 7,
            .mesh = MeshBuilder{}.Cylinder(kZero, {0, 0.04f, 0}, 0.14f).Build()});
}

void AddPortrait(Node& root) {
  Node& stage = root.AddChild("Stage").SetLayer(kStageLayer);
  // The camera sits at the origin of the stage, so putting the figure 0.55 lower and 1.3 ahead
  // brings its chest level with the lens.
  Put(stage, {0, -0.55f, 1.3f}, Figure(), kGold, Material::Glossy());
  Camera& camera = stage.Add<Camera>();
  camera.cullingMask = MaskOf(kStageLayer);
  camera.clear = Camera::Clear::Transparent;
  // The camera draws into this texture and the sprite below shows the same one, so the portrait
  // follows whatever the camera sees.
  camera.target = std::make_shared<Texture>(192, 192, true);
  root.AddChild("Portrait")
      .SetLocalPosition({-2, 2.6f, 3})
      .Add<SpriteRenderer>()
      .Set(Sprite{camera.target}, {1.6f, 1.6f})
      .faceCamera = true;
  root.AddChild("Icon").SetLocalPosition({2, 2.6f, 3}).Add<SpriteRenderer>().Set(Sprite::Load("ui/coin")).faceCamera =
      true;
}

const TestScene kScene("showcase", [](Node& root) {
  Camera& camera = root.AddChild("Camera").SetLocalPosition({0, 7.2f, -10}).SetLocalEuler({35, 0, 0}).Add<Camera>();
  camera.fieldOfView = 45;
  camera.cullingMask = MaskOf(0);
  root.Add<Environment>().atmosphere = {.fog = {{15, 75}}, .mist = {{-3, -28}}};
  // Each function adds its own nodes to the root and needs nothing from the others, so one can be
  // left out to look at the rest.
  for (auto add : {AddIsland, AddCity, AddFigures, AddShapes, AddParticles, AddPortrait}) add(root);
});

}  // namespace
