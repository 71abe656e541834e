/*
 * Builds the prize gauge in two views that share one stage layout. BuildView makes the camera, the
 * backdrop, both kinds of prize, the ring and the buttons, and gives back the canvas; each view
 * then adds its own component, gauge and title. Things in the scene are covered by nearer ones
 * according to depth, and the overlay canvas paints above them all. The root and both views start
 * hidden, so a view shows once it and the root are both active.
 */
#include "content/fighters/Actors.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/Stage.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/scene/Layers.h"
#include "ui/reward/PercentBonus.h"
#include "ui/reward/percent/PercentBonusLightSlider.h"
#include "ui/reward/percent/PercentBonusPercentCircle.h"

namespace App::Content {
namespace {

using namespace Rewards;

constexpr Vec2 kTitleSpot{0, 296};
constexpr Vec2 kPrizeSpot{0, 60};
constexpr Vec2 kRingSize{356};
constexpr float kGaugeDepth = 3;
constexpr const char* kTitle = "NEW SKIN";

// The weapon floats in the middle of the gauge, rolling a little from side to side.
void AddWeapon(Node& view, float scale) {
  Node& stand = view.AddChild("Weapon").SetLocalPosition(OnStage(kPrizeSpot)).SetLocalScale(scale);
  BuildWeaponStand(stand.SetLocalRotation(Euler(0, 0, 236) * Euler(-70, 0, 0)));

  Clip hover{.seconds = 3.2f, .loop = true};
  stand.Add<Animator>().SetClip(hover.Rotate("weapon", {{0, {-22, -5, 0}}, {1.6f, {22, 5, 0}}, {3.2f, {-22, -5, 0}}}));
}

// The track is always whole, and the light over it is a radial fill, so a part of it can show as
// an arc. The number and its sign are separate labels here, whereas the arch keeps both in one
// text.
void AddRing(Ui canvas) {
  const Ui ring = canvas.Child("Percent", Anchor::kCenter, kPrizeSpot, kRingSize);
  ring.Child("Track").Picture("rewards/ring_track");
  ring.Child("PercentImg").Picture("rewards/ring_light").Get<Image>().fill = Image::Fill::Radial;

  const Ui plaque =
      ring.Child("PercentTextArea", Anchor::kBottom, {0, -14}, {180, 64}).Backdrop("rewards/plaque").Row(1);
  plaque.Child("PercentText", Vec2{56}).Label("0", 40);
  plaque.Child("Unit", Vec2{56}).Label("%", 28);
}

// What both views have: the stage, the two kinds of prize, the ring and the buttons. Gives the canvas.
Ui BuildView(Node& view, Color background, Color shade, float feetY, float fighterScale) {
  // This also hides the view and sets its layer, so it comes before anything is added.
  BuildStage(view, Layers::PercentPrize, Theme::Order::kPercentBonus, background);
  Node& backdrop = view.AddChild("BG");
  BuildRays(backdrop.AddChild("OutCircle"), kPrizeSpot);
  AddVignette(backdrop, shade);
  AddGlitter(backdrop);

  BuildActors(view.AddChild("Actors").SetLocalPosition(OnStage({0, feetY})).SetLocalScale(fighterScale));
  // The weapon is scaled along with the fighters: 2.3 gives about 2.71 in one view, and 1.9 gives
  // about 2.24 in the other.
  AddWeapon(view, fighterScale * 1.18f);

  const Ui canvas = Ui::Overlay(view, "Canvas", Theme::kPhoneCanvas, Theme::Order::kPercentBonus);
  AddRing(canvas);
  // The plain and ad buttons all take the same spot, with the two refusals below them. All start
  // hidden, so whatever shows one must first hide the one before.
  AddPlainButton(canvas, "NextButton", "Next");
  AddPlainButton(canvas, "GetButton", "Get it!");
  AddAdButton(canvas, "AdGetButton", "PercentBonusAdGetBtnInner", "Get it!");
  AddNoThanksButton(canvas, "NoThanksGet");
  AddAdButton(canvas, "AdPercentAddButton", "PercentBonusAdPercentAddBtnInner", "");
  AddNoThanksButton(canvas, "NoThanksAdPercentAdd");
  return canvas;
}

// An arched niche behind the prize, which fills with light from its floor.
void BuildLightArch(Ui arch) {
  // The order of the children is the order of painting: the light lies over the well, and the
  // frame covers the light's edges. The slider is inset by 62 at the foot and 20 elsewhere, which
  // leaves 280 by 318 of the 320 by 400 arch.
  arch.Child("Well").Backdrop("rewards/arch_well");
  const Ui slider = arch.Child("Slider").Inset(20, 62, 20, 20);
  const Ui light = slider.Child("Fill").Backdrop("rewards/arch_light");
  light.Get<Image>().fill = Image::Fill::Vertical;
  slider.Add<Slider>().fill = light.GetRect();
  arch.Child("Frame").Backdrop("rewards/arch_frame");

  // The percentage and both words share one spot, so the word can take the number's place without
  // a shift.
  const auto addText = [&arch](std::string name, const std::string& text, float size, const Theme::TextStyle& style) {
    return arch.Child(std::move(name), Anchor::kBottom, {0, 4}, {260, 70}).Label(text, size, style);
  };
  arch.Child("Plaque", Anchor::kBottom, {0, 4}, {250, 70}).Backdrop("rewards/plaque");
  addText("PercentText", "0%", 44, Theme::kOutlinedText);
  const Ui complete = addText("CompleteText", "COMPLETE!", 33, Theme::kCoinText).Hidden();
  addText("CompleteTextEffect", "COMPLETE!", 33, Theme::kWhiteText).Hidden();

  // Shown with the word, and so thrown once for each full gauge.
  Node& party = complete.GetNode().AddChild("Party").SetLocalScale(1 / kWorldPerUnit);
  // The party's scale of 100 undoes the board's 0.01, so these positions are in world units. The
  // board is at depth 3, and -3 - 3 from there puts the confetti at -3, in front of the prize at
  // 0.
  party.AddChild("Confetti").SetLocalPosition({0, 0.4f, -kGaugeDepth - 3}).Add<ParticleSystem>().Set(Confetti());
  party.AddChild("Stars").SetLocalPosition({0, 2.2f, 0}).Add<ParticleSystem>().Set(StarBurst(30, 11));
}

void BuildLightSlider(Node& view) {
  const Ui canvas = BuildView(view, Theme::kPlayer, Color::Hex(0xd6248c, 0.62f), -100, 2.3f);
  view.Add<Layer::Game::PercentBonusLightSlider>();
  // The arch spans y from -154 to 246, between the buttons, which end at -199, and the ribbon,
  // which starts at 263.
  BuildLightArch(AddBoard(view, "BgSlider_background", {0, 46}, {320, 400}, kGaugeDepth));

  // The rules paint the title and its outline in pale colours, which need a dark ground.
  const Theme::Swatch velvet{Color::Hex(0x3a2496), Color::Hex(0x2a1874), Theme::kInk};
  MakeRibbon(canvas.Child("Ribbon", Anchor::kCenter, kTitleSpot, {350, 66}), velvet, "");
  canvas.Child("Title", Anchor::kCenter, kTitleSpot + Vec2{0, 4}, {250, 56})
      .Label(kTitle, 39, {kWhite, kWhite, 0.035f});
}

void BuildPercentCircle(Node& view) {
  const Ui canvas = BuildView(view, Color::Hex(0x1fb8c9), Color::Hex(0x123a8f, 0.9f), -52, 1.9f);
  view.Add<Layer::Game::PercentBonusPercentCircle>();
  // The well is in the scene behind the prize and the ring is on the canvas in front of it, with
  // the same spot and size, so the prize seems to stand inside the ring.
  AddBoard(view, "Niche", kPrizeSpot, kRingSize, kGaugeDepth).Picture("rewards/ring_well");

  MakeRibbon(canvas.Child("Title", Anchor::kCenter, kTitleSpot, {330, 62}), Theme::kPurpleSwatch, kTitle);
}

}  // namespace

void BuildPercentBonus(Node& root) {
  root.SetActive(false).Add<Layer::Game::PercentBonus>();
  BuildLightSlider(root.AddChild("PercentBonusLightSlider"));
  BuildPercentCircle(root.AddChild("PercentBonusPercentCircle"));
}

}  // namespace App::Content
