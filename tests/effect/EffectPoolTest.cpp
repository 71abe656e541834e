/*
 * Drives the pooled battle effects frame by frame and checks how their elements move between the
 * "working" and "pool" nodes. Start builds an effect tree, picks one pool from it, initialises it
 * and registers it with the updater; the tests then request effects and let time pass. An element
 * must look as requested, whatever its previous use left behind.
 */
#include "content/effects/BattleEffects.h"
#include "content/effects/Coins.h"
#include "effect/pool/BonusCoinEffect.h"
#include "effect/pool/HitEffect.h"
#include "effect/pool/ShockWaveEffect.h"
#include "effect/pool/TrackCoinEffect.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRun.h"

namespace App::Effect {
namespace {

using namespace testing;

class EffectPoolTest : public TestRun {
 protected:
  template <class Pool>
  Pool& Start(const Builder& builder = Content::BuildBattleEffects) {
    Pool& pool = *Build(Root(), "effects", builder).GetInChildren<Pool>();
    pool.Init();
    Root().Add<ManagedUpdaterRoot>().Updater().Add(pool);
    return pool;
  }

  static std::vector<Node*> Working(const EffectPool& pool) { return pool.GetNode().Require("working").Children(); }
};

TEST_F(EffectPoolTest, AFullPoolDropsRequestsAndReusesWhatWasFreedLast) {
  auto& pool = Start<HitEffect>();
  // Start has already called Init, and a second call must not add elements: the test counts on
  // exactly 100.
  pool.Init();
  const EffectPool::ELEM* oldest = pool.CauseEffect(kRight, {});
  RunFrames(5);
  // With the first request these 99 fill the pool, so the next one gets null.
  for (int i = 1; i < 100; ++i) ASSERT_TRUE(pool.CauseEffect(kZero, {}));
  EXPECT_FALSE(pool.CauseEffect(kZero, {}));

  RunFrames(5);
  // The first element has now run for ten frames and the others for five, so it is back in the
  // pool while they are still out.
  EXPECT_FALSE(oldest->obj->IsActiveSelf());
  EXPECT_EQ(pool.CauseEffect(kUp, {}), oldest);
  EXPECT_EQ(oldest->obj->Position(), kUp);

  pool.ClearAll();
  EXPECT_THAT(pool.GetNode().Require("pool").Children(),
              AllOf(SizeIs(100), Each(Property(&Node::IsActiveSelf, false))));
}

TEST_F(EffectPoolTest, AShockWaveDriftsAlongTheRushAsItShrinksAndFades) {
  auto& pool = Start<ShockWaveEffect>();
  pool.Shot(kUp, {5, 0, 0});
  const Node& wave = *Working(pool).at(0);
  const float authoredAlpha = wave.GetInChildren<MeshRenderer>()->color.a;
  RunFrames(3);
  EXPECT_THAT(wave.Position(), IsNear(Vec3(0.12f, 1, 0), 1e-4f));
  EXPECT_THAT(wave.Forward(), IsNear(kRight, 1e-4f));
  EXPECT_NEAR(wave.LocalScale().x, 0.38f, 1e-4f);
  EXPECT_NEAR(wave.GetInChildren<MeshRenderer>()->color.a, authoredAlpha / 2, 1e-4f);
}

// Shoots from inside a fixed step, as a mown plant does: the coin's flight and its life are then closest in length.
class CoinShooter : public Component {
 public:
  Engine::Action shoot;

 private:
  // The action is taken out before it is called, so later steps do not shoot a second coin.
  void OnFixedUpdate() override { std::exchange(shoot, nullptr)(); }
};

TEST_F(EffectPoolTest, ACoinArrivesBeforeThePoolTakesItBack) {
  auto& pool = Start<TrackCoinEffect>();
  Node& target = Root().AddChild("target").SetPosition({3, 0, 0});
  std::vector<Vec3> arrivals;
  Root().Add<CoinShooter>().shoot = [&] {
    // The coin still has to be out when it arrives: at(0) throws if the working list is already
    // empty.
    pool.Shot(kZero, {}, &target, [&] { arrivals.push_back(Working(pool).at(0)->Position()); });
  };
  RunSeconds(1.4f);
  EXPECT_THAT(arrivals, IsEmpty());
  RunSeconds(0.3f);
  EXPECT_THAT(arrivals, ElementsAre(IsNear(Vec3(3, 0.1f, 0), 0.02f)));
  EXPECT_THAT(Working(pool), IsEmpty());

  pool.Shot(kZero, {}, &target, [] { FAIL() << "its target is gone"; });
  target.DestroyNow();
  RunSeconds(2);
}

TEST_F(EffectPoolTest, AReusedCoinBurstShowsOnlyTheSizeAskedFor) {
  auto& pool = Start<BonusCoinEffect>(Content::BuildBonusCoinBurst);
  pool.Shot(BonusCoinEffect::ePattern::high);
  // Clearing sends the high burst back, so the low request can get an element whose other children
  // were switched on.
  pool.ClearAll();
  pool.Shot(BonusCoinEffect::ePattern::low);
  for (const Node* burst : Working(pool).at(0)->Children()) {
    EXPECT_EQ(burst->IsActiveSelf(), burst->Name() == "CoinsLow");
  }
}

}  // namespace
}  // namespace App::Effect
