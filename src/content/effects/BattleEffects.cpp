/*
 * Builds the effects of a battle: hits, critical hits, shock waves, level-ups, broken gimmicks and
 * coins. BuildBattleEffects gives each a node below the manager, and for most of them AddPool sets
 * up that node as a pool and returns the element to be filled. Flash, Ripple, Sparks and Stars
 * only return particle settings, which AddParticles turns into child nodes. Parts that would be
 * too much in a crowded fight go below a "flourish" node, which is switched on or off whenever the
 * element is enabled. The timer for that is shared by the pool's elements.
 */
#include "content/effects/BattleEffects.h"

#include "content/effects/Coins.h"
#include "content/effects/Pool.h"
#include "content/kit/Theme.h"
#include "content/world/Gimmicks.h"
#include "content/world/Parts.h"
#include "effect/pool/HitEffect.h"
#include "effect/pool/ShockWaveEffect.h"
#include "effect/pool/TrackCoinEffect.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "map/gimmick/GimmickEffect.h"

namespace App::Content {
namespace {

using namespace Effect;
using Shape = ParticleSettings::Shape;

constexpr Color kSpark = Color::Hex(0xffe14d);
constexpr Color kEmber = Color::Hex(0xff8a1f);
// Turns an emitter's +y into the effect's +z, along which the victim is thrown.
constexpr Vec3 kAlongTheBlow{90, 0, 0};

// A brawl lands dozens of blows a second. A pool with a ration lets only some of them show off.
class Ration : public Component {
 public:
  // The first call succeeds, since the time starts at 0. With an interval of 0.25, a yes at 10.0
  // means no until 10.25. A refusal leaves the time as it was, so a steady stream of blows cannot
  // put off the next yes.
  bool Take() {
    if (Time::Now() < _nextAt) return false;
    _nextAt = Time::Now() + intervalSeconds;
    return true;
  }

  float intervalSeconds = 0;

  // Lists the interval alone; the time of the next yes is running state and is left out.
  auto Authored() { return std::tie(intervalSeconds); }

 private:
  float _nextAt = 0;
};

class Rationed : public Component {
  // Decides afresh each time the element is enabled, so a reused element can show its flourish
  // once and go without the next time. It needs a "flourish" below the element and a Ration above
  // it, both of which AddFlourish provides.
  void OnEnable() override { GetNode().Require("flourish").SetActive(GetNode().GetInParents<Ration>()->Take()); }
};

// The part of a pool's element that shows at most once in that time.
Node& AddFlourish(Node& element, float intervalSeconds) {
  // The ration goes one node above the element and not onto it, because a timer on each element
  // would limit nothing.
  element.Parent()->Add<Ration>().intervalSeconds = intervalSeconds;
  element.Add<Rationed>();
  // It starts inactive so that nothing flashes before Rationed has decided.
  return element.AddChild("flourish").SetActive(false);
}

// One picture that pops open and is gone.
ParticleSettings Flash(std::string_view sprite, float size, float seconds) {
  // One burst with its default values gives a single particle, and a speed of 0 keeps it in place.
  // It is largest at 30% of its life, about 0.04 s into the 0.12 s of a hit. The random angle
  // keeps repeated flashes from looking alike, and the order of 2 places it over sparks and stars,
  // which have 1.
  return {.bursts = {{}},
          .lifetime = seconds,
          .speed = 0,
          .size = size,
          .rotation = {0, 360},
          .sizeOverLife = {{0, 0.7f}, {0.3f, 1}, {0.65f, 0.85f}, {1, 0.2f}},
          .sprite = Sprite::Load(sprite),
          .onTop = true,
          .order = 2};
}

// A ring that races outwards along the ground.
ParticleSettings Ripple(Color color, float size, float seconds, std::vector<ParticleSettings::Burst> bursts = {{}}) {
  // The size is the one reached at the end, since the curve runs from 0.2 up to 1. The ring stays
  // opaque for the first 35% of its life and fades out over the rest. More bursts give more rings,
  // one after another.
  return {.bursts = std::move(bursts),
          .lifetime = seconds,
          .speed = 0,
          .size = size,
          .colors = {color},
          .sizeOverLife = {{0, 0.2f}, {0.35f, 0.75f}, {1, 1}},
          .alphaOverLife = {{0.35f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/ring"),
          .facing = ParticleSettings::Facing::Up};
}

ParticleSettings Sparks(int count, float speed, float size, float seconds) {
  // The arguments are upper limits, and the sparks vary below them: for an ordinary hit they live
  // 0.12 to 0.2 s and start at a speed of 6 to 12. The strong drag makes them shoot out and stop
  // short, and the cone of 85 degrees spreads them almost flat.
  return {.bursts = {{.count = count}},
          .shape = Shape::Cone,
          .coneAngle = 85,
          .lifetime = {seconds * 0.6f, seconds},
          .speed = {speed / 2, speed},
          .size = {size * 0.7f, size},
          .colors = {kWhite, kSpark, kEmber},
          .drag = 7,
          .sizeOverLife = {{0.4f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/streak"),
          .stretch = 0.045f,
          .order = 1};
}

ParticleSettings Stars(int count, Shape shape, float speed, float seconds) {
  // Speed and lifetime are upper limits here as well: 8 and 0.45 give speeds of 4.8 to 8 and lives
  // of 0.315 to 0.45 s. The stars keep their size for 60% of their life, then shrink away.
  return {.bursts = {{.count = count}},
          .shape = shape,
          .radius = 0.2f,
          .lifetime = {seconds * 0.7f, seconds},
          .speed = {speed * 0.6f, speed},
          .size = {0.22f, 0.36f},
          .rotation = {0, 360},
          .spin = {-400, 400},
          .gravity = 3,
          .drag = 3.5f,
          .sizeOverLife = {{0.6f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/star"),
          .order = 1};
}

void BuildHit(Node& pool) {
  Node& hit = AddPool<HitEffect>(pool, 0.3f);
  // The flash is rationed to one in 0.05 s for the whole pool, while the two sparks come with each
  // hit.
  AddParticles(AddFlourish(hit, 0.05f), "flash", Flash("effects/hit", 0.5f, 0.12f));
  AddParticles(hit, "sparks", Sparks(2, 12, 0.09f, 0.2f)).SetLocalEuler(kAlongTheBlow);
}

void BuildCriticalHit(Node& pool) {
  Node& hit = AddPool<HitEffect>(pool, 0.6f);
  // The glint stays outside the flourish so that a critical hit shows something even when the
  // ration says no. The rest appears at most four times a second.
  AddParticles(hit, "glint", Flash("effects/hit", 0.4f, 0.1f));
  Node& flourish = AddFlourish(hit, 0.25f);
  AddParticles(flourish, "flash", Flash("effects/critical", 0.95f, 0.17f));
  AddParticles(flourish, "ripple", Ripple(kWhite, 3, 0.36f));
  AddParticles(flourish, "sparks", Sparks(10, 20, 0.15f, 0.42f)).SetLocalEuler(kAlongTheBlow);
  AddParticles(flourish, "stars", Stars(3, Shape::Hemisphere, 8, 0.45f));
}

// A level crescent that bows along +z, sharp at both horns.
std::vector<Vec2> Crescent(float radius, float thickness) {
  constexpr int kSteps = 10;
  std::vector<Vec2> outline;
  for (int step = 0; step < 2 * kSteps; ++step) {
    const bool isFront = step < kSteps;
    // The front runs from -1 up to 0.8 and the back from 1 down to -0.8, so each horn appears once
    // and the outline closes without a doubled point. At the horns the factor 1 - across * across
    // is 0, so front and back meet there. In the middle, a radius of 2.3 and a thickness of 0.45
    // put the front at 1.725 and the back at 1.275. The thickness must stay below 0.75 of the
    // radius, or the back would bow the other way.
    const float across = 2.f * (isFront ? step : 2 * kSteps - step) / kSteps - 1;
    outline.emplace_back(across * radius, (1 - across * across) * (radius * 0.75f - (isFront ? 0 : thickness)));
  }
  return outline;
}

// The pool shows it at about 0.35 of this size, and fades its meshes itself.
void BuildShockWave(Node& pool) {
  MeshBuilder b;
  // Three crescents, one behind the other, with radii of 2.3, 1.8 and 1.3 at z = 0.4, -0.35 and
  // -1.1. Each has a blue shape that is larger and thicker than the white one on it, so blue shows
  // around the edge.
  for (int wave = 0; wave < 3; ++wave) {
    const float radius = 2.3f - 0.5f * wave;
    b.At({0, 0, 0.4f - 0.75f * wave})
        .Paint(Color::Hex(0x22c4ff))
        .Polygon(Crescent(radius + 0.15f, 0.8f - 0.15f * wave));
    // The 0.03 keeps the white face out of the plane of the blue one, where the two would flicker.
    b.Paint(kWhite).Polygon(Crescent(radius, 0.45f - 0.1f * wave), 0.03f);
  }
  // A pale shell that narrows to a point. The lathe builds it along +y, and the turn points it
  // along +z with the crescents.
  b.At(kZero, kAlongTheBlow).Paint(kWhite.WithAlpha(0.4f)).Lathe({{1.35f, 0.2f}, {0.95f, 1.3f}, {0, 2}});

  Material air = Material::Transparent();
  // The shapes are open sheets, so without this they would vanish when seen from behind.
  air.doubleSided = true;
  // More than opaque, because the pool never shows above three quarters of it.
  AddMesh(AddPool<ShockWaveEffect>(pool, 0.3f), "wave", b.Build(), kWhite.WithAlpha(1.33f), air);
}

void AddLightColumn(Node& parent, float seconds) {
  Material light = Material::Transparent();
  light.doubleSided = true;
  // The vertex colours run from a yellow at the foot to nothing at the top, so the column has no
  // visible upper edge.
  const MeshPtr column = MeshBuilder()
                             .Segments(20)
                             .Paint(kSpark.WithAlpha(0.6f), kWhite.WithAlpha(0))
                             .Lathe({{0.5f, 0}, {0.6f, 2.4f}})
                             .Build();
  // The column starts wide and flat, stands at full size after 0.2 s, then grows thinner and
  // taller to the end. With 1.2 s it fades from 0.48 to 1.08, so it is invisible before the clip
  // ends. The time must be longer than 0.2 s for the scale keys to stay in order.
  AddMesh(parent, "column", column, kWhite, light)
      .Add<Animator>()
      .SetClip(
          Clip{.seconds = seconds}
              .Scale("", {{0, {1.4f, 0.1f, 1.4f}}, {0.2f, kOne, EaseType::OutCubic}, {seconds, {0.6f, 1.3f, 0.6f}}})
              .Fade("", {{seconds * 0.4f, 1}, {seconds * 0.9f, 0}}));
}

void BuildLevelUp(Node& pool) {
  constexpr float kSeconds = 1.2f;
  // The parts end within these 1.2 s: the last arrow leaves by 0.55 and lives 0.6, which makes
  // 1.15.
  Node& burst = AddPool<LevelupEffect>(pool, kSeconds);
  // The offset belongs to the component on the pool, not to the element. It lifts the effect off
  // the ground by three decal heights, so that the flat rings do not sink into what lies there.
  pool.Get<LevelupEffect>()->offset = kUp * kDecalHeight * 3.f;
  AddLightColumn(burst, kSeconds);
  AddParticles(burst, "ripples", Ripple(Theme::kLevelUp, 2.6f, 0.55f, {{0}, {0.2f}}));
  AddParticles(burst, "stars", Stars(10, Shape::Hemisphere, 5.5f, 0.9f)).SetLocalPosition(kUp * 0.6f);
  // A cone angle of 0 sends the arrows straight up from within 0.6 of the middle. At 15 a second
  // for 0.55 s, about eight of them rise.
  AddParticles(burst, "arrows",
               {.duration = 0.55f,
                .rate = 15,
                .shape = Shape::Cone,
                .radius = 0.6f,
                .coneAngle = 0,
                .lifetime = 0.6f,
                .speed = {2.4f, 3.6f},
                .size = {0.3f, 0.42f},
                .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}},
                .sprite = Sprite::Load("effects/arrow_up"),
                .order = 1});
}

// The root lands on the ground, so the model stands on it, leaning back to show its face from above.
void AddSmallCoin(Node& root) {
  // The model is raised by half its size, 0.155, and sits on a child so that its lean and scale
  // leave the root free to be moved.
  constexpr float kSize = 0.31f;
  AddMesh(root, "model", SmallCoinMesh())
      .SetLocalPosition(kUp * kSize / 2.f)
      .SetLocalEuler({45, 0, 0})
      .SetLocalScale(kSize);
}

// There is no AddPool here; the component works from three named templates instead. The brick's
// particle is not simulated in world space, so it travels along with the node of its piece.
void BuildGimmickEffect(Node& effect) {
  effect.Add<Layer::Game::GimmickEffect>();
  effect.AddChild("src");
  Node& templates = AddTemplates(effect);
  AddSmallCoin(templates.AddChild("coin_piece"));

  // A single particle, so that each piece has a colour and a tumble of its own. It is gone before any flight ends.
  AddParticles(templates.AddChild("broken_piece"), "model",
               {.bursts = {{}},
                .worldSpace = false,
                .lifetime = 1.1f,
                .speed = 0,
                .size = {0.13f, 0.22f},
                .rotation = {0, 360},
                .spin = {200, 500},
                .colors = {std::begin(kBrickColors), std::end(kBrickColors)},
                .sizeOverLife = {{0.75f, 1}, {1, 0}},
                .mesh = BrickMesh()})
      .SetLocalPosition(kUp * 0.08f);

  // The second ring starts 0.1 s after the first and lasts 0.35 s, so the rings end together with
  // the longest-lived stars at 0.45 s.
  Node& bump = templates.AddChild("bump");
  AddParticles(bump, "ripples", Ripple(kWhite, 2.2f, 0.35f, {{0}, {0.1f}}));
  AddParticles(bump, "stars", Stars(5, Shape::Ring, 4.5f, 0.45f)).SetLocalPosition(kUp * 0.5f);
}

void BuildTrackCoin(Node& pool) {
  // The pool is given the coin's own travel time, so a change to kMoveSeconds reaches both.
  Node& coin = AddPool<TrackCoinEffect>(pool, TrackCoin::kMoveSeconds);
  // Three hops that lose height: peaks of 1, 0.35 and 0.12, with the coin back on the ground at
  // 0.42, 0.68 and 0.86.
  coin.Add<TrackCoin>().jumpCurve = {{0, 0},         {0.06f, 0.6f}, {0.2f, 1},      {0.34f, 0.6f}, {0.42f, 0},
                                     {0.55f, 0.35f}, {0.68f, 0},    {0.77f, 0.12f}, {0.86f, 0}};
  AddSmallCoin(coin);
}

}  // namespace

// Separate nodes also keep the rations apart, so a flurry of ordinary hits does not use up the
// share of the critical ones.
void BuildBattleEffects(Node& manager) {
  BuildHit(manager.AddChild("eff_hit"));
  BuildCriticalHit(manager.AddChild("eff_criticalhit"));
  BuildShockWave(manager.AddChild("eff_shockwave"));
  BuildLevelUp(manager.AddChild("eff_levelup"));
  BuildGimmickEffect(manager.AddChild("eff_gimmick"));
  BuildTrackCoin(manager.AddChild("eff_trackcoin"));
}

}  // namespace App::Content
