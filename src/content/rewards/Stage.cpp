/*
 * Supplies the shared parts of the reward stages: a camera matched to the phone canvas, a layered
 * backdrop, particle bursts and the buttons. BuildStage runs first and sets the layer and the
 * camera; the other functions then add to the node or canvas they are given. The backdrop is
 * sorted by depth alone, from the rays at 9 through the vignette at 8 to the glitter at 7.
 */
#include "content/rewards/Stage.h"

#include "content/widgets/Widgets.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "ui/common/ScreenFits.h"

namespace App::Content::Rewards {
namespace {

constexpr float kCameraDepth = -10;
constexpr float kRaysDepth = 9;
constexpr float kVignetteDepth = 8;
constexpr float kGlitterDepth = 7;

constexpr Vec2 kButtonSpot{0, -232};
constexpr Vec2 kButtonSize{232, 66};

// With both sides drawn, the flat shapes show whichever way their corners wind.
Material Veil() {
  Material veil = Material::Transparent();
  veil.doubleSided = true;
  return veil;
}

// The rays are 360 / 14, or about 25.7 degrees, apart, and each is about 12.9 degrees wide, so
// light and gap are nearly equal. The mesh is white, and strongest at the middle, so that it
// lightens any colour behind it.
MeshPtr RaysMesh() {
  constexpr int kRays = 14;
  constexpr float kReach = 7.5f, kHalfWidth = 0.85f;
  const MeshPtr ray = MeshBuilder()
                          .Paint(kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0))
                          .Triangle(kZero, {-kHalfWidth, kReach, 0}, {kHalfWidth, kReach, 0})
                          .Build();
  // A very flat cone, because paint blends along y.
  const MeshPtr glow = MeshBuilder()
                           .Segments(40)
                           .Paint(kWhite.WithAlpha(0), kWhite.WithAlpha(0.4f))
                           .Lathe({{3.8f, 0}, {2.6f, 0.02f}, {1.4f, 0.07f}, {0, 0.1f}})
                           .Build();
  MeshBuilder b;
  // Each ray was painted while upright and is turned afterwards, so its fade runs outwards from
  // the middle in every direction.
  for (int i = 0; i < kRays; ++i) b.At(kZero, {0, 0, 360.f * static_cast<float>(i) / kRays}).Append(*ray);
  // The quarter turn points the cone's tip at the viewer, so the glow is seen as a disc, brightest
  // in the middle.
  return b.At(kZero, {-90, 0, 0}).Append(*glow).Build();
}

// One place for every main button, from y -265 to -199. The refusal ends at -269, just below it.
Ui PlaceButton(Ui canvas, std::string name) {
  return canvas.Child(std::move(name), Anchor::kCenter, kButtonSpot, kButtonSize).Hidden();
}

}  // namespace

Camera& BuildStage(Node& root, int layer, int order, Color background) {
  root.SetActive(false).SetLayer(layer);
  root.Add<Environment>().atmosphere = {.lightDirection = {0.45f, -0.6f, 0.65f}, .shade = Color::Hex(0xb4a8d8)};

  Node& eye = root.AddChild("Camera").SetLocalPosition({0, 0, kCameraDepth});
  // The view is the canvas size times 0.01, which is what makes a spot on the canvas and the same
  // spot through OnStage meet on the screen.
  eye.Add<Layer::Game::UI::CanvasMatchedCamera>().viewSize = Theme::kPhoneCanvas * kWorldPerUnit;
  auto& camera = eye.Add<Camera>();
  // Without perspective, depth decides what covers what but never shifts or shrinks anything, as
  // OnStage requires.
  camera.orthographic = true;
  // From -10 this reaches to depth 15, well past the rays at 9.
  camera.farClip = 25;
  camera.cullingMask = MaskOf(layer);
  camera.depth = order - 1;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = background;

  // The stage paints over whatever is beneath it, so that must not be touched either.
  Ui::Overlay(root, "Blocker", Theme::kPhoneCanvas, order - 1).Child("Area").TakeHits();
  return camera;
}

void BuildRays(Node& rays, Vec2 spot) {
  // The mesh is built on the first call and shared by every stage after that.
  static const MeshPtr kMesh = RaysMesh();
  rays.SetLocalPosition(OnStage(spot, kRaysDepth)).Add<MeshRenderer>().Set(kMesh, kWhite, Veil());
}

void AddVignette(Node& stage, Color shade) {
  constexpr float kFar = 7;
  MeshBuilder b;
  // The paint blends from the bottom of a band to its top, so it has to be set anew before each
  // one. The foot fades out at -0.5 and the top fades in from 2, which leaves canvas y from -50 to
  // 200 clear.
  const auto band = [&b](float bottom, float top) {
    b.Quad({-kFar, bottom, 0}, {-kFar, top, 0}, {kFar, top, 0}, {kFar, bottom, 0});
  };
  b.Paint(shade, shade.WithAlpha(0));
  band(-kFar, -0.5f);
  b.Paint(shade.WithAlpha(0), shade);
  band(2, kFar);
  stage.AddChild("Vignette")
      .SetLocalPosition({0, 0, kVignetteDepth})
      .Add<MeshRenderer>()
      .Set(b.Build(), kWhite, Veil());
}

void AddGlitter(Node& stage) {
  // At 12 a second, living 1.2 to 2.2 seconds, some 14 to 26 sparkles are out at once. Their size
  // starts and ends at 0, so none pops in or out.
  stage.AddChild("Glitter")
      .SetLocalPosition({0, 0, kGlitterDepth})
      .Add<ParticleSystem>()
      .Set({
          .loop = true,
          .rate = 12,
          .shape = ParticleSettings::Shape::Box,
          .boxSize = {5, 9, 0.1f},
          .lifetime = {1.2f, 2.2f},
          .speed = {0.05f, 0.2f},
          .size = {0.1f, 0.28f},
          .colors = {kWhite, Color::Hex(0xfff0a0)},
          .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/sparkle"),
      });
}

// The size is in canvas units and the depth in world units: a board 320 wide is 3.2 wide in the
// scene. The spot counts from the parent, not from the stage.
Ui AddBoard(Node& parent, std::string name, Vec2 spot, Vec2 size, float depth) {
  const Ui board = Ui::World(parent, std::move(name), size, kWorldPerUnit);
  board.GetNode().SetLocalPosition(OnStage(spot, depth));
  return board;
}

ParticleSettings StarBurst(int count, float speed) {
  // The slowest star has half the given speed, so 6.5 gives 3.25 to 6.5.
  return {.bursts = {{.count = count}},
          .radius = 0.3f,
          .lifetime = {0.45f, 0.8f},
          .speed = {speed / 2, speed},
          .size = {0.12f, 0.24f},
          .rotation = {0, 360},
          .spin = {-240, 240},
          .colors = {kWhite, Theme::kCoin, Color::Hex(0xfff0a0)},
          .gravity = 1.5f,
          .drag = 4,
          .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/star"),
          .onTop = true,
          .order = 5};
}

ParticleSettings Confetti() {
  static const MeshPtr kSlip = MeshBuilder().Glow(0.7f).Box(kZero, {1, 0.55f, 0.06f}).Build();
  // Ninety slips in all, 60 at once and 30 more after 0.15 seconds.
  return {.bursts = {{0, 60}, {0.15f, 30}},
          .shape = ParticleSettings::Shape::Cone,
          .radius = 0.4f,
          .coneAngle = 38,
          .lifetime = {1.8f, 2.8f},
          .speed = {5, 13},
          .size = {0.1f, 0.17f},
          .rotation = {0, 360},
          .spin = {250, 700},
          .colors = {Theme::kPlayer, Theme::kOpponent, Theme::kGo, Theme::kShop, kWhite},
          .gravity = 4.5f,
          .drag = 2.2f,
          .sizeOverLife = {{0, 1}, {0.85f, 1}, {1, 0}},
          .mesh = kSlip};
}

void AddPlainButton(Ui canvas, std::string name, const std::string& label) {
  MakeTextButton(PlaceButton(canvas, std::move(name)), Theme::kGreenSwatch, label);
}

void AddAdButton(Ui canvas, std::string name, const std::string& innerName, const std::string& label,
                 std::string_view sprite) {
  // The callback holds references to this function's parameters, so it must not be kept and run
  // after the function returns.
  MakeButton(PlaceButton(canvas, std::move(name)), Theme::kGreenSwatch, [&](const ButtonLook& look) {
    const Ui row = look.obj.Child(innerName).Inset(10, 0, 10, 0).Row(7);
    row.Child("Video", Vec2{42}).Picture("ui/video");
    row.Child("ContentText", Vec2{50}).Label(label, 28, look.text);
    if (!sprite.empty()) row.Child("Icon", Vec2{40}).Picture(sprite);
  });
}

void AddNoThanksButton(Ui canvas, std::string name) {
  MakeNoThanksButton(canvas.Child(std::move(name), Anchor::kCenter, {0, -288}, {180, 38}).Hidden());
}

}  // namespace App::Content::Rewards
