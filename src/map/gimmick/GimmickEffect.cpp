/*
 * Plays the short-lived visuals of gimmick effects by cloning template nodes. Shot picks the
 * visual and the number of copies from the key. Pieces and coins go through Scatter, which throws
 * them in random directions through a chain of shrinking bounces, while a bump mark merely waits;
 * in each case the sequence from LifeOf destroys the copy at its end.
 */
#include "map/gimmick/GimmickEffect.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace App::Layer::Game {
namespace {

constexpr int kBurstPieces = 30;
constexpr float kCoinTurnSeconds = 0.4f;
constexpr float kBumpHeight = 0.1f;
constexpr float kBumpSeconds = 1;

// A thrown piece bounces four times; the distance is from where it started.
struct Bounce {
  float distance, height, seconds;
};
constexpr Bounce kBounces[] = {{0.8f, 1, 0.5f}, {1.1f, 0.3f, 0.4f}, {1.3f, 0.2f, 0.3f}, {1.36f, 0.1f, 0.2f}};

float Variation() { return Random::Range(0.8f, 1.2f); }

// The caller appends what the copy does to the returned sequence; the copy goes once all of that
// has played.
Sequence LifeOf(Node& copy) {
  return Sequence::Create().SetLink(copy).OnComplete([&copy] { copy.Destroy(); });
}

}  // namespace

void GimmickEffect::Shot(const GimmickEffectInput& input) {
  const Vec3 position = input.gimmickWorldPosition;
  switch (input.key) {
    case effectType::break_1:
      return Break(position, 1);
    case effectType::break_all:
      return Break(position, kBurstPieces);
    case effectType::coin_1:
      return SpillCoins(position, 1);
    case effectType::coin_all:
      return SpillCoins(position, kBurstPieces);
    case effectType::bump:
      return Bump(position);
  }
}

void GimmickEffect::Break(Vec3 position, int count) {
  for (int i = 0; i < count; ++i) Scatter(_brokenPiece.Require(this), position);
}

void GimmickEffect::SpillCoins(Vec3 position, int count) {
  for (int i = 0; i < count; ++i) {
    Node& coin = Scatter(_coinPiece.Require(this), position);
    // The endless turn runs beside the flight. Inside that sequence it would keep it from
    // completing, and the coin would never be removed.
    Tweens::RotateBy(coin, {0, 360, 0}, kCoinTurnSeconds * Variation())
        .SetEase(EaseType::Linear)
        .SetLoops(Tween::kForever);
  }
}

void GimmickEffect::Bump(Vec3 position) {
  Node& mark = _bump.Require(this).Clone(_copies.Require(this));
  LifeOf(mark.SetPosition({position.x, kBumpHeight, position.z})).AppendInterval(kBumpSeconds);
}

Node& GimmickEffect::Scatter(const Node& source, Vec3 position) {
  const Vec3 direction = AngleAxis(Random::Range(-180.f, 180.f), kUp) * kForward;
  Node& piece = source.Clone(_copies.Require(this)).SetPosition(position);
  // Drawn once for each piece, so its bounces keep their proportions: a spread of 1.2 puts the
  // first two landings at 0.96 and 1.32.
  const float spread = Variation();
  const float power = Variation();
  const float time = Variation();

  const Sequence flight = LifeOf(piece);
  for (const Bounce& bounce : kBounces) {
    const Vec3 landing = Horizontal(position) + direction * (bounce.distance * spread);
    flight.Append(Tweens::Jump(piece, landing, bounce.height * power, 1, bounce.seconds * time));
  }
  return piece;
}

}  // namespace App::Layer::Game
