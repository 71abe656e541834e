/*
 * Registers ground templates and builds each one on demand. The three public functions describe
 * families, and AddFamily adds a lazy child for every shape and size, named by GroundUtil. When a
 * child is needed, BuildGround puts together its collider, meshes, trim and emblem under "prs" and
 * then adds the markers beside them. Outline, meshes and markers come from the same shape and
 * size, which keeps what is seen, what is walked on and where things stand in step.
 */
#include "content/world/ground/Grounds.h"

#include "content/world/Parts.h"
#include "content/world/ground/GroundMarkers.h"
#include "content/world/ground/GroundMeshes.h"
#include "content/world/ground/GroundThemes.h"
#include "data/ground/GroundUtil.h"
#include "engine/physics/Collider.h"
#include "foundation/scene/LazyContent.h"

namespace App::Content {
namespace {

// Both counts hold only while DoubleSquare and gray are the last values of their enums and the
// values run from 0 without gaps.
constexpr int kShapeCount = static_cast<int>(eGroundShape::DoubleSquare) + 1;
constexpr int kColorCount = static_cast<int>(eMapColor::gray) + 1;

// A boss ground borrows the floor and the rock of a style. The spikes, the crown and the golden rim are always its own.
struct BossHall {
  std::string_view style;
  uint32_t field;
  uint32_t edge;
};
constexpr BossHall kBossHalls[] = {
    {"", 0xc4baea, 0x54468f},       {"city", 0xf7c4ee, 0x8a2f9e},    {"forest", 0x9fe0b4, 0x1f7a5c},
    {"desert", 0xf5dcae, 0x1f8fa0}, {"glacier", 0xc4ecff, 0x3f6fd0}, {"volcano", 0xb5a4b8, 0x4a2440},
};
constexpr Color kBossRim = Color::Hex(0xffd84d);

// What the shapes and sizes of one family have in common.
struct Family {
  eMapColor color = eMapColor::gray;
  std::string pattern;
  std::string style;
  bool isBoss = false;
  // Taken from the colour declared above it, so the order of these two fields matters. Boss
  // families pass their own colours instead.
  GroundColors colors = GroundColors::Of(color);

  // A style wins over the boss theme, and that over the pattern; an empty pattern ends at the
  // checked island. A boss ground in "forest" thus gets the meadow and its rock, but the spikes
  // and the crown from Ornaments. The string made here may be temporary, which is fine because Of
  // returns an entry of its own table.
  const GroundTheme& Floor() const { return GroundTheme::Of(!style.empty() ? style : isBoss ? "boss" : pattern); }
  const GroundTheme& Ornaments() const { return isBoss ? GroundTheme::Of("boss") : Floor(); }
};

void AddField(Node& model, const GroundMeshes& meshes, const GroundTheme& theme, Color color) {
  Material material = Material::Matte();
  material.glow = 0.8f;
  if (!theme.pattern.empty()) material.pattern = Sprite::Load(theme.pattern);
  material.patternSize = theme.patternSize;
  // Without a sprite the rings are modelled into the mesh, so the choice has to follow the
  // material set up above.
  AddMesh(model, "field", material.pattern ? meshes.field : meshes.ringedField, color, material);
}

void AddTrim(Node& trim, const GroundOutline& outline, const GroundTheme& theme) {
  // Rounds down and then spreads the pieces evenly, so they never stand closer than the spacing. A
  // round ground of radius 4.5 has a rim of about 28.26; at 1.2 that makes 23 pieces, 1.23 apart,
  // the first half a step in.
  const int count = static_cast<int>(outline.Perimeter() / theme.trimSpacing);
  for (int i = 0; i < count; ++i) {
    const float way = outline.Perimeter() * (i + 0.5f) / count;
    const Vec3 outward = outline.OutwardAt(way, 0.1f);
    // A piece on a corner would stick out into the air.
    if (Angle(outline.OutwardAt(way - 0.4f, 0.1f), outline.OutwardAt(way + 0.4f, 0.1f)) > 35) continue;
    AddMesh(trim, "piece", theme.trim).SetLocalPosition(outline.PointAt(way)).SetLocalRotation(LookRotation(outward));
  }
}

void BuildGround(Node& ground, eGroundShape shape, eGroundSize size, const Family& family) {
  const GroundOutline outline(shape, size);
  const GroundMeshes meshes = GroundMeshes::Of(shape, size);
  const GroundColors& colors = family.colors;
  const GroundTheme& ornaments = family.Ornaments();

  Node& model = ground.AddChild("prs");
  model.AddChild("collision").Add<MeshCollider>().SetTriangles(meshes.walkable);
  AddField(model, meshes, family.Floor(), colors.field);
  AddMesh(model, "rim", meshes.rim, colors.rim, Material::Matte());
  AddMesh(model, "edge", meshes.edge, colors.edge, Material::Matte());
  AddMesh(model, "underside", meshes.underside, family.Floor().rock, Material::Matte());
  AddTrim(model.AddChild("trim"), outline, ornaments);
  if (ornaments.emblem) {
    AddMesh(model, "emblem", ornaments.emblem, kWhite, Material::Transparent())
        .SetLocalPosition(kUp * kDecalHeight)
        .SetLocalScale(outline.Radius());
  }

  // Only the round bonus ground counts as a lawn, which moves the player's starting place towards
  // the rim.
  AddMarkers(ground, outline, family.style == "bonus" && shape == eGroundShape::Cylinder);
}

void AddFamily(Node& parent, const Family& family) {
  for (int shapeIndex = 0; shapeIndex < kShapeCount; ++shapeIndex) {
    const auto shape = static_cast<eGroundShape>(shapeIndex);
    for (eGroundSize size : {eGroundSize::Mid, eGroundSize::Small, eGroundSize::Big}) {
      LazyContent::AddChild(
          parent, GroundUtil::BuildGroundName(shape, family.color, family.pattern, size, family.style, family.isBoss),
          [=](Node& ground) { BuildGround(ground, shape, size, family); });
    }
  }
}

}  // namespace

void AddPlainGrounds(Node& parent, std::string_view pattern) {
  for (int color = 0; color < kColorCount; ++color) {
    AddFamily(parent, {.color = static_cast<eMapColor>(color), .pattern = std::string(pattern)});
  }
}

void AddStyledGrounds(Node& parent, std::string_view style, eMapColor color) {
  AddFamily(parent, {.color = color, .style = std::string(style)});
}

void AddBossGrounds(Node& parent) {
  for (const auto& [style, field, edge] : kBossHalls) {
    // The colour stays at its default, gray, and goes into the name as such, while the colours
    // that are seen come from the hall.
    AddFamily(parent,
              {.style = std::string(style), .isBoss = true, .colors = {Color::Hex(field), Color::Hex(edge), kBossRim}});
  }
}

}  // namespace App::Content
