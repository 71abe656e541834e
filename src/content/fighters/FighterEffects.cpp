/*
 * Hangs a fighter's effects on its template: dash dust, barrier, stun stars, alert mark, item
 * badges and the winner's cheer. Most are inactive children found by name and shown by switching
 * them on, while the dash effects stay active but must be told to play. Two small components
 * decide things at run time: one stacks the badges, the other picks the cheer to suit the winner's
 * side. The names are therefore part of the contract with the code that shows them.
 */
#include "content/fighters/FighterEffects.h"

#include "actor/controller/NPCController.h"
#include "content/kit/Theme.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace App::Content {
namespace {

using Shape = ParticleSettings::Shape;

constexpr Color kBarrierBlue = Color::Hex(0x5fdcff);

// Returns the renderer so that a caller can go on to set more, such as onTop.
SpriteRenderer& AddBadge(Node& node, std::string_view sprite, float size) {
  auto& badge = node.Add<SpriteRenderer>().Set(Sprite::Load(sprite), Vec2{size});
  badge.faceCamera = true;
  return badge;
}

// Linear easing and a full 360 degrees make the end of one loop run into the start of the next
// without a pause or a jump. The clip drives the node's own rotation, so don't set that elsewhere.
void KeepTurning(Node& node, float secondsPerTurn) {
  Clip clip{.seconds = secondsPerTurn, .loop = true};
  clip.Rotate("", {{0, kZero}, {secondsPerTurn, {0, 360, 0}, EaseType::Linear}});
  node.Add<Animator>().SetClip(std::move(clip));
}

// Puffs come by distance travelled, 5 a unit, so a fighter standing still raises none.
ParticleSettings Dust() {
  return {.playOnShow = false,
          .loop = true,
          .ratePerDistance = 5,
          .maxParticles = 24,
          .shape = Shape::Hemisphere,
          .radius = 0.1f,
          .lifetime = {0.35f, 0.55f},
          .speed = {0.2f, 0.5f},
          .size = {0.18f, 0.3f},
          .rotation = {-25, 25},
          .drag = 2,
          .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0.2f}},
          .alphaOverLife = {{0, 0.85f}, {0.6f, 0.7f}, {1, 0}},
          .sprite = Sprite::Load("fighters/puff")};
}

// Negative gravity makes them float upwards. At 30 a second and 0.6 seconds of life at most 18 are
// alive, within the cap of 30.
ParticleSettings Sparkles(float rate) {
  return {.playOnShow = false,
          .loop = true,
          .rate = rate,
          .maxParticles = 30,
          .radius = 0.35f,
          .lifetime = {0.3f, 0.6f},
          .speed = {0.2f, 0.6f},
          .size = {0.14f, 0.26f},
          .colors = {kWhite, Theme::kCoin},
          .gravity = -1,
          .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0}},
          .sprite = Sprite::Load("ui/sparkle")};
}

void AddDashes(Node& fighter) {
  fighter.AddChild("eff_dash").SetLocalPosition({0, 0.08f, 0}).Add<ParticleSystem>().Set(Dust());

  // This node has no particle system of its own: whoever plays it must reach the two children.
  Node& fast = fighter.AddChild("eff_dash_speed_up");
  ParticleSettings goldDust = Dust();
  goldDust.ratePerDistance = 9;
  goldDust.colors = {Theme::kCoin, Theme::kLevelUp, Color::Hex(0xfff0a8)};
  fast.AddChild("dust").SetLocalPosition({0, 0.1f, 0}).Add<ParticleSystem>().Set(goldDust);
  fast.AddChild("sparkles").SetLocalPosition({0, 0.45f, 0}).Add<ParticleSystem>().Set(Sparkles(18));

  Node& speedUp = fighter.AddChild("SpeedUp").SetActive(false).SetLocalPosition({0, 0.45f, 0});
  speedUp.AddChild("Eff_SpeedUp").Add<ParticleSystem>().Set(Sparkles(30));
}

// The meshes are static, so all fighters share one shell and one pair of hoops.
void AddBarrier(Node& fighter) {
  static const MeshPtr kShell = MeshBuilder().Segments(18).Sphere(kZero, 0.68f).Build();
  static const MeshPtr kHoops = [] {
    MeshBuilder hoops;
    hoops.Segments(24);
    // The tilt is what makes the turning visible, since a level hoop spun about the upright axis
    // would look still. At 0.69 the hoops lie just outside the shell's 0.68.
    for (float tilt : {-28.f, 28.f}) hoops.At(kZero, {0, 0, tilt}).Torus(kZero, 0.69f, 0.016f, 3);
    return hoops.Build();
  }();
  Node& barrier = fighter.AddChild("Barrier").SetActive(false).SetLocalPosition({0, 0.52f, 0});
  barrier.Add<MeshRenderer>().Set(kShell, kBarrierBlue.WithAlpha(0.3f),
                                  {.blend = Blend::Transparent, .rim = 0.9f, .gloss = 0.1f});
  // A node of its own, so that the hoops can turn while the shell stays put.
  Node& hoops = barrier.AddChild("hoops");
  hoops.Add<MeshRenderer>().Set(kHoops, Mix(kBarrierBlue, kWhite, 0.6f), Material::Unlit());
  KeepTurning(hoops, 1.1f);
}

void AddStunStars(Node& fighter) {
  constexpr int kStars = 3;
  Node& stun = fighter.AddChild("eff_stun").SetActive(false).SetLocalPosition({0, 0.75f, 0});
  KeepTurning(stun, 0.9f);
  for (int i = 0; i < kStars; ++i) {
    // Stars stand 120 degrees apart on a circle of 0.28, each 0.04 higher than the last, so the
    // ring looks uneven as it turns.
    const Vec3 place = AngleAxis(360.f * i / kStars, kUp) * Vec3{0, 0.04f * i, 0.28f};
    AddBadge(stun.AddChild("star").SetLocalPosition(place), "ui/star", 0.22f);
  }
}

void AddAlert(Node& fighter) {
  Node& alert = fighter.AddChild("ex_mark").SetActive(false).SetLocalPosition({0, 1.55f, 0});
  AddBadge(alert, "fighters/alert", 0.7f).onTop = true;
  // OutBack runs a little past its end value and settles, which gives both the growth and the rise
  // a bounce.
  Clip pop{.seconds = 0.2f};
  pop.Grow("", {{0, 0.2f}, {0.2f, 1, EaseType::OutBack}});
  pop.Move("", {{0, {0, -0.35f, 0}}, {0.2f, kZero, EaseType::OutBack}});
  alert.Add<Animator>().SetClip(std::move(pop));
}

// Two buffs that start together would pop up in one place: the speed badge then stands on the defence one.
class StackedBadges : public Component {
  // Slightly more than a badge's 0.6, which leaves a gap of 0.02 between the two.
  static constexpr float kStep = 0.62f;
  static constexpr float kSpeed = 4;  // units a second

  // The speed badge slides up when both buffs are on and back down when either ends, taking about
  // 0.16 seconds for the full step. Only the inner "badge" node moves; the outer one is just the
  // switch for the buff.
  void OnLateUpdate() override {
    Node& defence = GetNode().Require("Defence");
    const bool both = defence.IsActiveSelf() && GetNode().Require("MoveSpeedUp").IsActiveSelf();
    Node& badge = GetNode().Require("MoveSpeedUp/badge");
    const float height = MoveTowards(badge.LocalPosition().y, both ? kStep : 0, kSpeed * Time::Delta());
    badge.SetLocalPosition({0, height, 0});
  }
};

void AddItemBadges(Node& fighter) {
  Node& itemGet = fighter.AddChild("ItemGet").SetLocalPosition({0, 2.5f, 0});
  itemGet.Add<StackedBadges>();
  for (const auto& [name, sprite] : {std::pair{"Defence", "fighters/defence"}, {"MoveSpeedUp", "fighters/speed"}}) {
    AddBadge(itemGet.AddChild(name).SetActive(false).AddChild("badge"), sprite, 0.6f).onTop = true;
  }
}

// Each loop throws 36 scraps at once and then 14 a second. A scrap lives at most 1.9 seconds,
// which spans no more than two bursts 1.2 apart, so about 99 are alive at most, under the cap of
// 120.
ParticleSettings Confetti() {
  // The scrap is 2 wide before scaling, so a size of 0.035 gives one 0.07 across. It is flat and
  // tumbles, hence the double-sided material below.
  static const MeshPtr kScrap = MeshBuilder().Quad({-1, -0.6f, 0}, {-1, 0.6f, 0}, {1, 0.6f, 0}, {1, -0.6f, 0}).Build();
  return {.loop = true,
          .duration = 1.2f,
          .bursts = {{.count = 36}},
          .rate = 14,
          .maxParticles = 120,
          .shape = Shape::Cone,
          .radius = 0.2f,
          .coneAngle = 50,
          .lifetime = {1.3f, 1.9f},
          .speed = {2.5f, 5},
          .size = {0.035f, 0.055f},
          .rotation = {0, 360},
          .spin = {300, 700},
          .colors = {Theme::kPlayer, Theme::kOpponent, Theme::kCoin, Theme::kGo, Theme::kShop},
          .gravity = 4,
          .drag = 2.6f,
          .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0}},
          .mesh = kScrap,
          .material = {.rim = 0, .gloss = 0, .glow = 0.8f, .doubleSided = true}};
}

// An opponent who has beaten the player smoulders instead: red sparks rise slowly around it.
ParticleSettings Smoulder() {
  ParticleSettings sparks = Sparkles(24);
  // Sparkles waits to be played, but this one has to start by itself when WinnerCheer switches it
  // on.
  sparks.playOnShow = true;
  sparks.shape = Shape::Ring;
  sparks.radius = 0.45f;
  // With 24 a second, about 26 are alive at most. A longer life or a higher rate would soon meet
  // the cap of 30 taken from Sparkles.
  sparks.lifetime = {0.7f, 1.1f};
  sparks.speed = {0.05f, 0.2f};
  sparks.size = {0.16f, 0.28f};
  sparks.colors = {Theme::kOpponent, Color::Hex(0xff8a7a), kWhite};
  sparks.gravity = -1.6f;
  return sparks;
}

// Cheers for the player and the allies, who win together; the opponents' win is the player's defeat.
class WinnerCheer : public Component {
  // Chosen afresh each time the effect is shown, so isFriendly must be set by then. With no
  // NPCController above, the winner is the player and gets confetti, as does a friendly NPC. Both
  // children are set either way, so nothing is left over from an earlier win.
  void OnEnable() override {
    const auto* npc = GetNode().GetInParents<Layer::Game::Actor::NPCController>();
    const bool opponent = npc && !npc->isFriendly;
    GetNode().Require("Confetti").SetActive(!opponent);
    GetNode().Require("Smoulder").SetActive(opponent);
  }
};

void AddWinEffect(Node& root) {
  Node& win = root.AddChild("eff_win").SetActive(false).SetLocalPosition({0, 1.1f, 0});
  win.Add<WinnerCheer>();
  win.AddChild("Confetti").Add<ParticleSystem>().Set(Confetti());
  // Lowered by 1.05 from the effect's 1.1, so that the sparks rise from 0.05 above the ground.
  win.AddChild("Smoulder").SetLocalPosition({0, -1.05f, 0}).Add<ParticleSystem>().Set(Smoulder());
}

}  // namespace

// The fighter must already have its "root" child. The win effect hangs there and follows its
// turning, while the others hang on the fighter itself.
void AddFighterEffects(Node& fighter) {
  AddDashes(fighter);
  AddBarrier(fighter);
  AddStunStars(fighter);
  AddAlert(fighter);
  AddItemBadges(fighter);
  AddWinEffect(fighter.Require("root"));
}

}  // namespace App::Content
