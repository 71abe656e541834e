#include "content/fighters/Resources.h"
#include "content/kit/Theme.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace App::Content {
namespace {

constexpr const char* kPlayerStems[] = {"sf_blue", "bamboo", "pencil", "candy", "bone", "chain", "katana", "banana",
    "rose", "icicle", "bubble", "sausage", "wrench", "trident", "bee", "flame", "galaxy", "royal", "thunder", "rainbow",
    "rocket", "serpent", "shuriken", "grass_01"};
constexpr const char* kOpponentStems[] = {"sf_red", "thorn_red", "boss_axe"};

void AddParts(Node& resource, const std::string& stem, Color color) {
  static const MeshPtr kPiece = MeshBuilder().Segments(5).Sphere(kZero, 0.045f).Build();
  static const MeshPtr kTip = MeshBuilder().Segments(6).Cone({-0.03f, 0, 0}, {0.14f, 0, 0}, 0.06f).Build();
  resource.AddChild(stem + "_start").Add<MeshRenderer>().Set(kTip, color);
  resource.AddChild(stem + "_src").Add<MeshRenderer>().Set(kPiece, color);
  resource.AddChild(stem + "_end").SetLocalEuler({0, 180, 0}).Add<MeshRenderer>().Set(kTip, color);
}

}  // namespace

void BuildWeaponResource(Node& resource) {
  for (const char* stem : kPlayerStems) AddParts(resource, stem, Color::Hex(0x4fd8ff));
  for (const char* stem : kOpponentStems) AddParts(resource, stem, Mix(Theme::kOpponent, kWhite, 0.3f));
}

}  // namespace App::Content
