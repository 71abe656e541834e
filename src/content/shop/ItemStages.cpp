/*
 * Builds the little 3D stages that show a skin or weapon, together with the flat layers around
 * them. A shared helper makes the pedestal, the actors, the weapon stand and a camera, which the
 * show room points at the screen and the reveals at a texture. A reveal is layered by canvas
 * order: grey background at the bottom, then rays and twinkles, then the screen that carries the
 * texture and the texts. The four parts of a set share one texture, so only one stage may render
 * at a time.
 */
#include "content/shop/ItemStages.h"

#include <cmath>

#include "content/fighters/Actors.h"
#include "content/kit/Motions.h"
#include "content/widgets/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/scene/Layers.h"
#include "ui/common/ScreenFits.h"
#include "ui/home/shop/AvatarGetShow.h"
#include "ui/home/shop/AvatarShowRoom.h"
#include "ui/home/shop/GetAvatarUI.h"

namespace App::Content {
namespace {

using namespace Layer::Game;

constexpr int kPicturePixels = 640;
// The rays on the stage's canvas and the picture on the screen's canvas both use this offset,
// which keeps them centred on each other although they lie on separate canvases.
constexpr Vec2 kPictureSpot{0, 22};

// A long lens, so that a figure away from the middle of the picture is not stretched.
struct Framing {
  float lookAtHeight;
  float viewHeight;
};

// The top face lies at height 0, the stage's origin. The base reaches out to 0.78 against 0.66 for
// the drum on it, which leaves a ledge at -0.15. The 18 glowing beads sit on that ledge at radius
// 0.72, midway between the two.
MeshPtr PedestalMesh() {
  MeshBuilder b;
  b.Segments(48);
  b.Paint(Color::Hex(0x3f2390), Color::Hex(0x6f42d6))
      .Lathe({{0, -0.24f}, {0.78f, -0.24f}, {0.78f, -0.15f}, {0, -0.15f}});
  b.Paint(Color::Hex(0xc9d6f2), kWhite).Lathe({{0.66f, -0.15f}, {0.66f, 0}, {0, 0}});
  b.Paint(Theme::kCoin).Torus({0, -0.015f, 0}, 0.66f, 0.03f, 8);
  b.Glow(1).Paint(Color::Hex(0xfff1a6)).Segments(8).Radial(18, [&](int) { b.Sphere({0, -0.145f, 0.72f}, 0.022f); });
  return b.Build();
}

// Gives the stage's camera, which its caller aims at the screen or at a picture.
Camera& BuildStage(Node& root, int layer, Framing framing) {
  constexpr float kFieldOfView = 22;
  constexpr float kPitch = 14;
  root.SetActive(false).SetLayer(layer);
  root.Add<Environment>().atmosphere.lightDirection = {0.4f, -0.6f, 0.7f};
  root.AddChild("Pedestal").SetLocalScale(0.88f).Add<MeshRenderer>().Set(PedestalMesh(), kWhite, Material::Matte());
  BuildActors(root.AddChild("Actors"));

  // Tipped towards the viewer, so that the weapon shows its face all the way round.
  Node& stand = root.AddChild("Weapon");
  BuildWeaponStand(stand.SetLocalPosition({0, 0.68f, 0}).SetLocalEuler({-48, 0, 0}).SetLocalScale(1.5f));
  // The turn goes on the inner node, under the tilt of the stand, so turning it leaves the tilt
  // alone. BuildWeaponStand has to run first, since it provides the "weapon" node.
  stand.Require("weapon").SetLocalEuler({0, -35, 0}).Add<BlobShadow>().radius = 0.17f;

  const Quat heading = Euler(kPitch, 0, 0);
  // Half the view height over the tangent of half the angle gives the distance at which viewHeight
  // just fills the picture from top to bottom. For the reveals that is 1.05 / 0.194, about 5.4,
  // and for the show room 2.7 / 0.194, about 13.9. Both lie well inside the clip range of 1 to 30;
  // a much taller view would need a larger farClip.
  const float distance = framing.viewHeight / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
  Node& eye = root.AddChild("Camera").SetLocalRotation(heading);
  auto& camera = eye.SetLocalPosition(kUp * framing.lookAtHeight - heading * kForward * distance).Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.cullingMask = MaskOf(layer);
  camera.nearClip = 1;
  camera.farClip = 30;
  return camera;
}

void AddTwinkles(Ui around, Color color) {
  struct Twinkle {
    Vec2 position;
    float size;
    float seconds;
  };
  for (const auto& [position, size, seconds] :
       {Twinkle{{-132, 52}, 26, 1.7f}, Twinkle{{-96, 112}, 14, 1.2f}, Twinkle{{-150, -44}, 16, 2.1f},
        Twinkle{{112, 92}, 22, 1.5f}, Twinkle{{156, 40}, 13, 1.9f}, Twinkle{{138, -70}, 18, 1.3f}}) {
    // The six periods all differ, so the twinkles do not pulse in step.
    around.Child("Twinkle", Anchor::kCenter, position, Vec2{size}).Picture("ui/sparkle", color).Pulse(0.35f, seconds);
  }
}

// It covers whatever the reveal was opened from, and takes the taps meant for that.
void AddGreyBackground(Node& root) {
  const Ui canvas = Ui::Overlay(root, "Grayout", Theme::kPhoneCanvas, Theme::Order::kPrizeReveal - 3);
  canvas.Child("BG").Solid(kWhite).Gradient(Color::Hex(0x3b1f9e), Color::Hex(0xb0389f)).TakeHits().Group();
}

template <class Stage>
Node& AddRevealStage(Node& layer, std::string name, std::shared_ptr<Texture> picture) {
  Node& root = layer.AddChild(std::move(name));
  Camera& camera = BuildStage(root, Layers::Reveal, {.lookAtHeight = 0.5f, .viewHeight = 2.1f});
  // The transparent background lets the rays show around the item, since the texture is drawn by a
  // screen two orders above them.
  camera.clear = Camera::Clear::Transparent;
  camera.target = std::move(picture);
  root.Add<Stage>();

  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kPrizeReveal - 2);
  const Ui background = canvas.Child("BG", Anchor::kCenter, kPictureSpot, {560, 560});
  background.Child("Haze").Inset(-220).Picture("ui/glow", Theme::kShop);
  background.Child("OutCircle").Picture("ui/sunburst", Color::Hex(0xffe9f6, 0.8f));
  background.Child("Glow").Inset(70).Picture("ui/glow", Color::Hex(0xffe27a));
  AddTwinkles(background, kWhite);
  MakeConfetti(background.Child("Confetti", Anchor::kCenter, {0, 130}, {0, 0})
                   .Scale(Theme::kPhoneCanvas.x / Theme::kBattleCanvas.x));
  return root;
}

template <class Screen>
Node& AddRevealScreen(Node& layer, std::string name, std::shared_ptr<Texture> picture, const std::string& skinText) {
  Node& root = layer.AddChild(std::move(name)).SetActive(false);
  root.Add<Screen>();
  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kPrizeReveal);

  const Ui frame = canvas.Child("Canvas", Anchor::kCenter, kPictureSpot, {480, 480});
  frame.Child("Mask").Child("CharTex", {400, 400}).Picture().Get<Image>().sprite = Sprite(std::move(picture));
  Clip burst{.seconds = 0.35f};
  frame.Add<Animator>().SetClip(burst.Grow("", {{0, 0.3f}, {0.35f, 1, EaseType::OutBack}}));

  constexpr Vec2 kRibbonSpot{0, 262};
  const Theme::Swatch& cloth = Theme::kGoldSwatch;
  MakeRibbon(canvas.Child("RibbonImage", Anchor::kCenter, kRibbonSpot, {370, 70}), cloth, "");
  const auto addText = [&](std::string textName, const std::string& text) {
    return canvas.Child(std::move(textName), Anchor::kCenter, kRibbonSpot + Vec2{0, 4}, {270, 56})
        .Label(text, 36, Theme::kOutlinedText.Edged(cloth.edge));
  };
  // Both texts lie on the same spot of the ribbon, so no more than one may be visible. The weapon
  // text starts hidden.
  addText("GetText", skinText);
  addText("GetWeaponText", "New Weapon!").Hidden();
  MakeTextButton(canvas.Child("CloseButton", Anchor::kCenter, {0, -226}, {210, 72}), Theme::kGreenSwatch, "Great!");
  return root;
}

void AddReveals(Node& layer, const std::string& suffix, const std::string& skinText) {
  // Only one stage is ever up, so they can share it.
  const auto picture = std::make_shared<Texture>(kPicturePixels, kPicturePixels, true);
  // Taken in this order, the stages and screens form two pairs with exactly one grey background
  // each: the first pair has it on its screen, the second on its stage.
  AddRevealStage<AvatarGetShow>(layer, "AvatarGetShow" + suffix, picture);
  AddGreyBackground(AddRevealScreen<UI::GetAvatarUIGrayout>(layer, "GetAvatarUIGrayout" + suffix, picture, skinText));
  AddGreyBackground(AddRevealStage<AvatarGetShowBGGrayout>(layer, "AvatarGetShowBGGrayout" + suffix, picture));
  AddRevealScreen<UI::GetAvatarUI>(layer, "GetAvatarUI" + suffix, picture, skinText);
}

}  // namespace

void BuildAvatarShowRoom(Node& root) {
  // It looks below the pedestal, which lifts the item into the part of the screen that the shop leaves free.
  Camera& camera = BuildStage(root, Layers::ShowRoom, {.lookAtHeight = -0.76f, .viewHeight = 5.4f});
  // The camera draws between the backdrop at kShop - 2 and the shop at kShop. Clearing only depth
  // keeps the backdrop that is already there.
  camera.clear = Camera::Clear::DepthOnly;
  camera.depth = Theme::Order::kShop - 1;
  auto& fit = camera.GetNode().Add<UI::PerspectiveResize>();
  fit.fov = camera.fieldOfView;
  root.Add<AvatarShowRoom>();

  const Ui canvas = Ui::Overlay(root, "Backdrop", Theme::kPhoneCanvas, Theme::Order::kShop - 2);
  canvas.Child("Wall").Solid(kWhite).Gradient(Color::Hex(0x5a35c8), Color::Hex(0xd9a8ff)).TakeHits();
  const Ui halo = MakeSunburst(canvas.Child("Halo", Anchor::kCenter, {0, 187}, {560, 560}), kWhite.WithAlpha(0.45f));
  AddTwinkles(halo, kWhite);
}

// The arena never chooses between the two texts, so its one has to suit both kinds of item.
void AddArenaReveals(Node& layer) { AddReveals(layer, "", "Unlocked!"); }

void AddPlatformReveals(Node& layer) { AddReveals(layer, "PtP", "New Fighter!"); }

}  // namespace App::Content
