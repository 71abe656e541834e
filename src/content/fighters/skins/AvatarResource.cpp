#include "content/fighters/Resources.h"
#include "content/kit/Theme.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace App::Content {
namespace {

constexpr const char* kPlayerModels[] = {"stickman_blue", "ninja", "pirate", "cowboy", "chef", "viking", "wizard",
    "astronaut", "knight", "bunny", "robot", "diver", "jester", "mushroom", "cat", "samurai", "dragon", "alien", "hero",
    "shark", "angel", "unicorn", "snowman"};
constexpr const char* kOpponentModels[] = {"stickman_red", "pc_003_red", "red_hunter", "red_bandit", "red_skier",
    "red_imp", "boss_king", "boss_monk", "boss_pharaoh", "boss_disco", "boss_yeti", "boss_demon"};

MeshPtr Figure() {
  MeshBuilder b;
  b.Sphere({0, 0.83f, 0}, 0.17f).Segments(8).Capsule({0, 0.38f, 0}, {0, 0.58f, 0}, 0.1f).Segments(6);
  b.Mirrored([&] {
    b.Capsule({0.05f, 0.35f, 0}, {0.13f, 0.05f, 0}, 0.05f).Capsule({0.08f, 0.6f, 0}, {0.28f, 0.45f, 0.05f}, 0.045f);
    b.Paint(Theme::kInk).Sphere({0.06f, 0.85f, 0.15f}, 0.025f);
  });
  return b.Build();
}

}  // namespace

void BuildAvatarResource(Node& resource) {
  static const MeshPtr kFigure = Figure();
  for (const char* name : kPlayerModels) resource.AddChild(name).Add<MeshRenderer>().Set(kFigure, Theme::kPlayer);
  for (const char* name : kOpponentModels) resource.AddChild(name).Add<MeshRenderer>().Set(kFigure, Theme::kOpponent);
}

}  // namespace App::Content
