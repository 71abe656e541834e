/*
 * Builds one template for each item that can be picked up. AddItem makes what they have in common:
 * the collider, the shadow and the particles. AddFloatingItem puts a flat badge and circling beads
 * on top of that, while the hamburger gets a solid model and an animation of its own. Both return
 * the item's root, so that BuildItems can add the spawn animation to the two weapon extensions.
 */
#include "content/world/Items.h"

#include "content/kit/Theme.h"
#include "content/world/Parts.h"
#include "data/ActorTypes.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "foundation/scene/Layers.h"
#include "map/item/MapItemBehaviours.h"
#include "ui/common/Billboards.h"

namespace App::Content {
namespace {

using namespace Layer::Game;

constexpr float kPickUpRadius = 0.4f;

// A flat sign in a dark frame.
MeshBuilder Badge(const std::vector<Vec2>& outline, Color bottom, Color top) {
  MeshBuilder b;
  // A negative inset makes the outline larger, which leaves a dark rim of 0.035 around the sign.
  // The sign is also thicker than the frame, 0.11 against 0.07, so its faces stand in front of the
  // frame's.
  b.Paint(Theme::kInk).Plate(Outline::Inset(outline, -0.035f), 0.07f);
  b.Paint(bottom, top).Glow(0.55f).Plate(outline, 0.11f);
  return b;
}

MeshPtr Shield() {
  const std::vector<Vec2> outline{{0, -0.33f}, {0.17f, -0.21f}, {0.26f, -0.02f},  {0.27f, 0.22f},
                                  {0, 0.32f},  {-0.27f, 0.22f}, {-0.26f, -0.02f}, {-0.17f, -0.21f}};
  // The star is thicker again, 0.15, so it shows on the front and on the back of the shield.
  return Badge(outline, Color::Hex(0x1f9bff), Color::Hex(0x6fe3ff))
      .Paint(kWhite)
      .Plate(Outline::Star(5, 0.18f, 0.08f), 0.15f)
      .Build();
}

MeshPtr Bolt() {
  const std::vector<Vec2> outline{{-0.12f, -0.36f}, {0.24f, 0.09f},   {0.05f, 0.09f},  {0.17f, 0.35f},
                                  {-0.1f, 0.35f},   {-0.23f, -0.06f}, {-0.03f, -0.06f}};
  return Badge(outline, Color::Hex(0xff9d14), Color::Hex(0xfff04d)).Build();
}

MeshPtr DoubleArrow() {
  const std::vector<Vec2> outline{{0.38f, 0},  {0.14f, 0.22f},   {0.14f, 0.08f},   {-0.14f, 0.08f}, {-0.14f, 0.22f},
                                  {-0.38f, 0}, {-0.14f, -0.22f}, {-0.14f, -0.08f}, {0.14f, -0.08f}, {0.14f, -0.22f}};
  return Badge(outline, Color::Hex(0x9b4dff), Color::Hex(0xff8df0)).Build();
}

MeshPtr Hamburger() {
  constexpr Color kCrust = Color::Hex(0xe8963a), kCrumb = Color::Hex(0xffc266);
  MeshBuilder b;
  // The layers overlap or nearly touch from the bottom up: this bun ends at 0.11 and the patty
  // starts at 0.1, so no gap shows from the side.
  b.Glow(0.2f).Paint(kCrust, kCrumb).Lathe({{0.22f, 0}, {0.3f, 0.05f}, {0.3f, 0.11f}, {0, 0.11f}});
  b.Paint(Color::Hex(0x6e3520)).Lathe({{0.28f, 0.1f}, {0.33f, 0.15f}, {0.3f, 0.2f}, {0, 0.2f}});
  b.Paint(Color::Hex(0xffd21f)).Box({0, 0.21f, 0}, {0.56f, 0.025f, 0.56f});
  b.Paint(Color::Hex(0xf0432e)).Lathe({{0.3f, 0.22f}, {0.3f, 0.27f}});
  b.Paint(Color::Hex(0x5fd13a)).Polygon(Outline::Star(9, 0.39f, 0.31f), 0.275f);
  b.Paint(kCrust, kCrumb).Dome({0, 0.28f, 0}, {0.31f, 0.23f, 0.31f});
  b.Paint(Color::Hex(0xfff6dd)).Glow(0.7f).Segments(4).Radial(7, [&](int seed) {
    // Alternates between two rings on the bun. Both heights lie about 0.01 under the dome's
    // surface, which is near 0.498 at 0.1 from the middle and 0.456 at 0.2, so the seeds sit in
    // the crust and do not float.
    const Vec3 place = seed % 2 ? Vec3{0, 0.49f, 0.1f} : Vec3{0, 0.445f, 0.2f};
    b.Cone(place, place + Vec3{0, 0.03f, 0.01f}, 0.03f);
  });
  return b.Build();
}

// The collider, the shadow, and the ring and sparkles that say "pick me up".
Node& AddItem(Node& templates, eItem kind, Color halo) {
  Node& item = templates.AddChild(std::string(ItemName(kind)));
  // Reaches from 0.3 below the ground to 1.1 above it.
  item.Add<Collider>().SetCapsule(kPickUpRadius, 1.4f, {0, 0.4f, 0});

  Node& shadow = item.AddChild("shadow").SetLocalScale(MapItemShadowTween::kFullScale);
  // The node's scale multiplies the radius, so dividing by it here makes the shadow as wide as the
  // collider when the tween is at full scale.
  shadow.Add<BlobShadow>().radius = kPickUpRadius / MapItemShadowTween::kFullScale;
  shadow.Add<MapItemShadowTween>();

  // A single ring that does not travel: it grows from 0.63 to 1.4 across, fades in over the first
  // fifth of its life and then fades out. It lies at twice the decal height, above marks on the
  // ground.
  AddParticles(item, "pulse",
               {.loop = true,
                .bursts = {{}},
                .worldSpace = false,
                .speed = 0,
                .size = 1.4f,
                .colors = {halo},
                .sizeOverLife = {{0, 0.45f}, {1, 1}},
                .alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}},
                .sprite = Sprite::Load("effects/ring"),
                .facing = ParticleSettings::Facing::Up})
      .SetLocalPosition(kUp * kDecalHeight * 2.f);
  AddParticles(item, "sparkles",
               {.loop = true,
                .rate = 4,
                .shape = ParticleSettings::Shape::Cone,
                .radius = kPickUpRadius,
                .speed = {0.6f, 1},
                .size = {0.15f, 0.26f},
                .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                .sprite = Sprite::Load("effects/sparkle")});
  return item;
}

Node& AddFloatingItem(Node& templates, eItem kind, Color halo, MeshPtr mesh) {
  Node& item = AddItem(templates, kind, halo);
  // The tween sits on this child, so it carries the model and the beads along but leaves the
  // collider and the shadow where they are.
  Node& bob = item.AddChild("bob").SetLocalPosition({0, 0.5f, 0});
  bob.Add<MapItemTween>();
  AddMesh(bob, "model", std::move(mesh)).Add<UI::BillboardLateUpdate>();

  MeshBuilder beads;
  // Three beads a third of a turn apart, 0.46 from the axis, which is outside the widest badge,
  // whose rim ends near 0.42.
  beads.Segments(5).Glow(1).Radial(3, [&](int) { beads.Sphere({0, -0.2f, 0.46f}, 0.06f); });
  AddMesh(bob, "orbit", beads.Build(), halo).Add<MapItemTweenRotate>();
  return item;
}

}  // namespace

void BuildItems(Node& items) {
  items.SetLayer(Layers::MapItem);
  Node& templates = AddTemplates(items);
  AddFloatingItem(templates, eItem::Defence, Color::Hex(0x1fa8ff), Shield());
  AddFloatingItem(templates, eItem::MoveSpeedUp, Color::Hex(0xffa814), Bolt());
  AddFloatingItem(templates, eItem::BonusExtendWeapon, Color::Hex(0xb45cff), DoubleArrow())
      .Add<MapItemBonusExtendWeaponSpawnAnimation>();

  Node& hamburger = AddItem(templates, eItem::BonusExtendWeaponHamburger, Theme::kShop);
  hamburger.Add<MapItemBonusExtendWeaponSpawnAnimation>();
  // Large, and held above the plants among which it may lie.
  Node& model = hamburger.AddChild("model");
  model.Add<MapItemIdleJumpAnimation>();
  // The lift, tilt and size belong to this inner node, so they stay as set here whatever the jump
  // does to "model".
  AddMesh(model, "burger", Hamburger()).SetLocalPosition(kUp * 0.3f).SetLocalEuler({22, 0, 0}).SetLocalScale(1.3f);
  items.AddChild("src");
}

}  // namespace App::Content
