/*
 * Builds the coin meshes and the two particle effects made of them, a pooled burst and a rain over
 * the whole screen. Fountain and Glitter only fill in settings; the two builders hang those on
 * nodes, and both effects share one coin mesh. Nearly all the nodes are left inactive, so that an
 * effect shows only once its own node is switched on.
 */
#include "content/effects/Coins.h"

#include "content/effects/Pool.h"
#include "content/kit/Theme.h"
#include "content/world/Parts.h"
#include "effect/CoinEffect.h"
#include "effect/pool/BonusCoinEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "foundation/scene/Layers.h"

namespace App::Content {
namespace {

using Layer::Game::CoinEffect;
using Shape = ParticleSettings::Shape;

// The rain's camera sees this far up and down from its centre, and at most 0.7 as far to each side.
constexpr float kRainHalfHeight = 8;
// Nearly the widest picture: 0.7 of 8 to each side is 5.6, or 11.2 across.
constexpr float kRainWidth = 11;
// A coin takes this long to fall right through the picture.
constexpr float kRainFallSeconds = 1.4f;
// Both the pool's time for a burst and the limit for its coins: the last leave at 0.24 and live
// 1.7, so they are gone by 1.94.
constexpr float kBurstSeconds = 2;

// The coin is modelled lying flat, and the group turns it upright. The star lies at 0.085, clear
// of the face at 0.07, so that the two don't flicker through each other.
MeshPtr MakeCoin(int sides, bool withStar) {
  MeshBuilder b;
  b.Segments(sides).Glow(0.7f).At(kZero, {90, 0, 0}).Group([&] {
    b.Paint(Color::Hex(0xe8920c)).Lathe({{0.5f, -0.07f}, {0.5f, 0.07f}});
    for (float side : {0, 180}) {
      b.At(kZero, {0, 0, side}).Paint(Color::Hex(0xffdf4d)).Ring({0, 0.07f, 0}, 0.38f, 0.5f);
      b.Paint(Color::Hex(0xffb81c)).Disc({0, 0.07f, 0}, 0.38f);
      if (withStar) b.Paint(Color::Hex(0xfff2a0)).Polygon(Outline::Star(5, 0.29f, 0.135f), 0.085f);
    }
  });
  return b.Build();
}

// The coins leave in three waves of a half, a quarter and a quarter. The divisions drop
// remainders, so keep `count` a multiple of four: 12 gives 6, 3 and 3, but 14 would give 7, 3 and
// 3. The height reached is at most speed² / (2 * gravity).
ParticleSettings Fountain(int count, float speed, float size, float gravity) {
  return {.duration = 0.3f,
          .bursts = {{0, count / 2}, {0.12f, count / 4}, {0.24f, count / 4}},
          .shape = Shape::Cone,
          .radius = size,
          .coneAngle = 20,
          .lifetime = kBurstSeconds - 0.3f,
          .speed = {speed * 0.65f, speed},
          .size = {size * 0.85f, size * 1.15f},
          .rotation = {0, 360},
          .spin = {240, 600},
          .gravity = gravity,
          .sizeOverLife = {{0, 0.3f}, {0.08f, 1}, {0.85f, 1}, {1, 0}},
          .mesh = CoinMesh()};
}

// `seconds` is how long new sparkles appear; the last linger up to 0.6 longer. They don't travel,
// but swell and shrink in place within the box.
ParticleSettings Glitter(float seconds, float rate, Vec3 box, float size) {
  return {.duration = seconds,
          .rate = rate,
          .shape = Shape::Box,
          .boxSize = box,
          .lifetime = {0.35f, 0.6f},
          .speed = 0,
          .size = {size / 2, size},
          .spin = {-90, 90},
          .colors = {kWhite, Color::Hex(0xfff0a0)},
          .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
          .sprite = Sprite::Load("effects/sparkle")};
}

// A short, thick shower: the player may leave the result about two seconds after it starts, and its coins should have
// fallen by then rather than rain on over the next screen.
Node& AddRain(Node& rains, std::string name, float coinsPerSecond, float seconds) {
  Node& rain = rains.AddChild(std::move(name)).SetActive(false);
  // Coins start above the top edge and must leave the bottom before their life ends. The slowest
  // falls 6 * 1.4 + 10 * 1.4² / 2 = 18.2, from 9 to about -9.2, past the edge at -8. Check this
  // sum when changing speed, gravity or lifetime.
  AddParticles(rain, "coins",
               {.duration = seconds,
                .rate = coinsPerSecond,
                .shape = Shape::Box,
                .boxSize = {kRainWidth, 0.5f, 4},
                .lifetime = kRainFallSeconds,
                .speed = {-10, -6},
                .size = {0.7f, 1.1f},
                .rotation = {0, 360},
                .spin = {200, 500},
                .gravity = 10,
                .mesh = CoinMesh()})
      .SetLocalPosition({0, kRainHalfHeight + 1, 0});
  AddParticles(rain, "glitter",
               Glitter(seconds + 0.6f, coinsPerSecond * 0.6f, {kRainWidth, kRainHalfHeight * 2, 1}, 0.9f));
  return rain;
}

}  // namespace

// Built on the first call and then shared, so the reference stays good for later callers.
const MeshPtr& CoinMesh() {
  static const MeshPtr kCoin = MakeCoin(14, true);
  return kCoin;
}

const MeshPtr& SmallCoinMesh() {
  static const MeshPtr kCoin = MakeCoin(7, false);
  return kCoin;
}

void BuildBonusCoinBurst(Node& effect) {
  using Effect::BonusCoinEffect;
  Node& source = AddPool<BonusCoinEffect>(effect, kBurstSeconds);
  // Each name in kBurstNames gets twice the coins of the one before: 12, 24 and so on. The order
  // of the names is thus the order of strength.
  int coins = 12;
  for (const char* name : BonusCoinEffect::kBurstNames) {
    Node& burst = AddParticles(source, name, Fountain(coins, 11.5f, 0.45f, 16)).SetActive(false);
    AddParticles(burst, "glitter", Glitter(1, static_cast<float>(coins), Vec3{3.5f}, 0.6f)).SetLocalPosition(kUp * 2.f);
    coins *= 2;
  }
}

void BuildCoinRain(Node& effect) {
  // Children take their layer from the node, so it is set before any are added; the camera below
  // draws this layer alone.
  effect.SetLayer(Layers::CoinRain).Add<CoinEffect>();
  effect.AddChild("Canvas").SetActive(false).Add<Canvas>().SetOverlay(Theme::kBattleCanvas, Theme::Order::kCoinRain);

  Node& stage = effect.AddChild("CoinCamera").SetActive(false);
  auto& camera = stage.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kRainHalfHeight;
  camera.cullingMask = MaskOf(Layers::CoinRain);
  // Keeps the picture already drawn and clears only depth, so that the coins land on top of it.
  camera.clear = Camera::Clear::DepthOnly;
  camera.depth = Theme::Order::kCoinRain;
  stage.Add<Environment>().atmosphere = {.lightDirection = {0.3f, -0.5f, 0.8f}, .shade = Color::Hex(0xe08a3c)};

  Node& rains = stage.AddChild("CoinEff").SetLocalPosition({0, 0, 10});
  AddRain(rains, "CoinsLose", 20, 0.5f);
  AddRain(rains, "CoinsWin", 40, 0.7f);
  Node& jackpot = AddRain(rains, "CoinsWinUp", 56, 0.9f);
  // Starts 1 below the bottom edge and shoots up at most 30² / 64, about 14, so the highest coins
  // turn at about 5, still inside the picture.
  AddParticles(jackpot, "fountain", Fountain(32, 30, 1, 32)).SetLocalPosition({0, -kRainHalfHeight - 1, 0});
}

}  // namespace App::Content
