#include "content/effects/Rescue.h"

#include "content/fighters/Resources.h"
#include "content/world/Parts.h"
#include "effect/rescue/GirlInPrison.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/common/Billboards.h"

namespace App::Content {
namespace {

using namespace Layer::Game;

constexpr int kPoleCount = 10;
constexpr float kCageRadius = 0.52f;
constexpr float kFloorTop = 0.07f;
constexpr float kPoleHeight = 1.3f;
constexpr Color kIron = Color::Hex(0x6a5cc0);
constexpr Color kBrass = Color::Hex(0xffc23d);
constexpr Color kCanopy = Color::Hex(0xf2434f);

// In the air the balloons drift aside with the cage, which would otherwise hang between the camera and the opponents.
// The cage comes back over its place while still above head height, so that on a win it drops in behind the player
// rather than sweeping across them.
class Drift : public Component {
 public:
  Vec3 restPosition{0};

  auto Authored() { return std::tie(restPosition); }

 private:
  static constexpr Vec3 kFullDrift{-1.9f, 0, 0.2f};
  static constexpr float kBackInPlaceY = 1.3f;

  // Before the late pass, where the prisoner takes her place from the cage's floor.
  void OnUpdate() override {
    const float rise = InverseLerp(kBackInPlaceY, Prison::PrisonYMid, GetNode().Parent()->LocalPosition().y);
    const float share = rise * rise * (3 - 2 * rise);
    GetNode().SetLocalPosition(restPosition + kFullDrift * share);
  }
};

MeshPtr CageFloor() {
  MeshBuilder b;
  b.Segments(20).Paint(kIron).Lathe({{0, -0.3f}, {0.35f, -0.18f}, {0.56f, -0.03f}});
  b.Paint(kBrass).Lathe({{0.56f, -0.03f}, {0.61f, 0.02f}, {0.58f, kFloorTop}, {0.46f, kFloorTop}});
  return b.Paint(Color::Hex(0xd9d2f5)).Disc({0, kFloorTop, 0}, 0.46f).Build();
}

// A pointed roof, and the balloons that carry the cage and will carry the roof off.
MeshPtr CageRoof() {
  MeshBuilder b;
  b.Segments(20).Paint(kBrass).Lathe({{0, 0}, {0.58f, 0}, {0.61f, 0.05f}, {0.56f, 0.1f}});
  b.Paint(kIron, Mix(kIron, kWhite, 0.25f)).Lathe({{0.56f, 0.1f}, {0.42f, 0.26f}, {0.2f, 0.36f}, {0, 0.4f}});
  const Vec3 knot{0, 0.43f, 0};
  b.Segments(6).Paint(kBrass).Sphere(knot, 0.08f);
  const Color balloons[] = {kCanopy, Color::Hex(0x9b6bff), Color::Hex(0xff8a3d)};
  b.Radial(3, [&](int index) {
    // Short strings and small balloons keep them clear of the buttons in the top corner during a fight.
    const Vec3 neck{0, 0.5f + 0.09f * index, 0.24f};
    b.Paint(kWhite).Segments(3).Cylinder(knot, neck, 0.012f);
    b.Paint(balloons[index]).Glow(0.35f).Segments(12).At(neck, {18, 0, 0});
    b.Lathe({{0, 0}, {0.17f, 0.14f}, {0.26f, 0.3f}, {0.27f, 0.44f}, {0.21f, 0.56f}, {0.11f, 0.63f}, {0, 0.65f}});
  });
  return b.Build();
}

void BuildCage(Node& cage) {
  cage.Add<PrisonModel>();
  AddMesh(cage, "Floor", CageFloor(), kWhite, Material::Glossy()).Add<BlobShadow>().radius = 0.8f;
  AddMesh(cage, "Ceil", CageRoof(), kWhite, Material::Glossy()).SetLocalPosition({0, kFloorTop + kPoleHeight, 0});

  const MeshPtr pole = MeshBuilder().Segments(5).Paint(kIron).Cylinder(kZero, {0, kPoleHeight, 0}, 0.025f).Build();
  for (int index = 0; index < kPoleCount; ++index) {
    // Half a step round, so that no pole stands right before her face.
    const Vec3 outward = AngleAxis(360 * (index + 0.5f) / kPoleCount, kUp) * kForward;
    AddMesh(cage, fmt::format("Pole{}", index), pole, kWhite, Material::Glossy())
        .SetLocalPosition(outward * kCageRadius + kUp * kFloorTop);
  }
}

// On the ground, behind the opponent who won, the balloon would hide behind their head: it rises towards the roof.
class HelpAboveTheCrowd : public Component {
  static constexpr Vec3 kInTheAir{0.42f, 0.35f, 0};
  static constexpr Vec3 kOnTheGround{0.2f, 0.75f, 0};

  void OnLateUpdate() override {
    const auto* rescue = GetNode().GetInParents<GirlInPrison>();
    if (!rescue) return;
    const Node& prisoner = *GetNode().Parent()->Parent();
    const float height = prisoner.Position().y - rescue->GetNode().Position().y;
    GetNode().SetLocalPosition(Lerp(kOnTheGround, kInTheAir, InverseLerp(0.5f, 1.5f, height)));
  }
};

// It grows from the tip of its tail, at the picture's bottom-left.
void AddHelpBalloon(Node& container, std::string name, float scale, bool shown) {
  Node& balloon = container.AddChild(std::move(name)).SetActive(shown).SetLocalPosition({0.45f, 0.55f, -0.65f});
  balloon.Add<GirlInPrisonHelpBillboardAnimation>().scale = Vec3{scale};
  balloon.Add<UI::BillboardLateUpdate>();
  Node& picture = balloon.AddChild("picture").SetLocalPosition({0.42f, 0.35f, 0});
  picture.Add<HelpAboveTheCrowd>();
  picture.Add<SpriteRenderer>().Set(Sprite::Load("effects/help"));
}

void BuildPrisoner(Node& prisoner) {
  prisoner.Add<PrisonGirl>();
  Node& templates = AddTemplates(prisoner);
  BuildPrisonerSkins(templates.AddChild("skin"));

  Node& container = templates.AddChild("ModelContainer");
  container.Add<PrisonGirlModelContainer>();
  container.AddChild("Model").SetLocalEuler({0, 180, 0});
  AddHelpBalloon(container, "Help", 1.45f, true);
  AddHelpBalloon(container, "HelpSmall", 1.05f, false);
}

}  // namespace

void BuildRescue(Node& rescue) {
  rescue.Add<GirlInPrison>();
  Node& prison = rescue.AddChild("Prison").SetLocalPosition({0, Prison::PrisonYMid, 0});
  prison.Add<Prison>();
  prison.AddChild("ModelPoint").SetLocalPosition(kUp * kFloorTop);
  BuildCage(prison.AddChild("PrisonModel"));
  for (Node* part : prison.Children()) part->Add<Drift>().restPosition = part->LocalPosition();
  BuildPrisoner(rescue.AddChild("PrisonGirl"));
}

}  // namespace App::Content
