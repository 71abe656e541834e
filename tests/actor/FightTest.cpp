/*
 * Plays duels frame by frame and checks what becomes of the fighters, their weapons and the gauge
 * that decides a knock-down. The helpers feed blows straight into the player's AI, so a test sets
 * their time and strength instead of waiting for weapons to meet. Gauge, stun and throws advance
 * with the frames, which makes the order of blows and RunFrames calls part of what is checked. The
 * last two tests drive an animator and the parameter calculators directly.
 */
#include "actor/DuelTest.h"
#include "actor/factory/ActorParamCalculator.h"

namespace App::Layer::Game::Actor {
namespace {

class FightTest : public DuelTest {
 protected:
  // `v` is the push and `downHpAmp` scales the loss of gauge, so a blow with a zero `v` drains
  // without moving the fighter.
  void Hit(Vec3 v = kZero, float downHpAmp = 1) { duel->Ai().Knockback(v, kZero, false, downHpAmp, true); }
  void KnockDown() {
    FightAlone();
    RunFrames(2);
    // The full gauge is 35, so a factor of 1000 empties it in one blow.
    Hit(kZero, 1000);
  }
  float WeaponTilt() { return Angle(Weapon().GetNode().Up(), kUp); }
  bool Stunned() { return duel->Fighter().GetNode().Require("eff_stun").IsActiveSelf(); }

  // Reseeds before the duel is set up, so that spawning and fighting both run on the given seed.
  // The hits and the player's end position come back as one pair, which lets whole runs be
  // compared with ==.
  std::pair<std::vector<Duel::Hit>, Vec3> Brawl(uint64_t seed) {
    Restart(seed);
    SetUpDuel();
    duel->Spawn(Duel::Player(), std::vector(3, Duel::Opponent()));
    duel->Fight();
    RunSeconds(8);
    return {duel->hits, Position()};
  }
};

TEST_F(FightTest, TwoFightersWalkInClashLandCriticalsAndSlideApart) {
  for (bool platform : {true, false}) {
    ActorParam player = Duel::Player(), opponent = Duel::Opponent();
    player.isSwing = opponent.isSwing = platform;
    duel->Spawn(player, {opponent});
    duel->Fight();
    const auto heavyCritical = [](const Duel::Hit& hit) {
      // The prefix is nine characters long, so the number starts at index 9: "critical_8" gives 8.
      return hit.report.starts_with("critical_") && std::stof(hit.report.substr(9)) > 5;
    };
    for (int frame = 0; std::ranges::none_of(duel->hits, heavyCritical); ++frame) {
      // Ends the wait after 1800 frames, so a fight without a heavy critical fails instead of
      // looping for ever. Past the loop a match exists, which dereferencing the find_if result
      // needs.
      ASSERT_LT(frame, 30 * 60);
      RunFrames(1);
    }
    const int victim = std::ranges::find_if(duel->hits, heavyCritical)->victim;
    const Vec3 struckAt = Position(victim);
    EXPECT_LT(Distance(Position(0), Position(1)), 1.5f);
    RunSeconds(0.5f);
    EXPECT_GT(Distance(Position(victim), struckAt), 0.8f);
  }
}

TEST_F(FightTest, ASeedReplaysTheFight) {
  const auto first = Brawl(7);
  // Two empty logs would be equal as well, so the run must contain real blows for the comparison
  // to mean anything.
  EXPECT_GT(first.first.size(), 10u);
  EXPECT_EQ(Brawl(7), first);
  EXPECT_NE(Brawl(8), first);
}

TEST_F(FightTest, TheGaugeDrainsByTheVictimsReachAtMostEverySecondFrame) {
  FightAlone(Duel::Player(), Bar(0.5f));
  RunFrames(2);
  Hit(kZero, 3);
  Hit(kZero, 3);
  RunFrames(1);
  Hit(kZero, 3);
  // Of the three blows only the first counts: the second falls in the same frame and the third one
  // frame later. The next blow, two frames after the first, takes 1 more and leaves 31.
  EXPECT_FLOAT_EQ(duel->PlatformAi().DownHp(), 35 - 3);
  RunFrames(1);
  Hit();
  EXPECT_FLOAT_EQ(duel->PlatformAi().DownHp(), 35 - 4);
}

TEST_F(FightTest, AFighterGoesDownIsThrownFartherAndGetsUp) {
  KnockDown();
  RunSeconds(0.3f);
  EXPECT_TRUE(Stunned());
  EXPECT_NEAR(WeaponTilt(), 90, 0.1f);
  EXPECT_FALSE(Weapon().IsEnableCollision());
  Hit({2, 0, 0});
  RunSeconds(0.3f);
  // A push 0.3 seconds after the fall moves nothing; the same push 0.3 seconds later throws the
  // fighter.
  EXPECT_EQ(Position().x, 0);

  Hit({2, 0, 0});
  EXPECT_THAT(duel->Fighter().TransformForRotation().Forward(), IsNear(-kRight, 1e-3f));
  RunSeconds(4.3f);
  // The push of 2 works as 6 on a fallen fighter. A slide keeps 95% of its speed per step, and
  // 0.95 + 0.95² + ... adds up to 19, so it ends 6 / 60 * 19 = 1.9 away.
  EXPECT_NEAR(Position().x, 6.f / 60 * 19, 0.01f);
  // Still down 4.9 seconds after the fall, and up again with a full gauge by 5.4.
  EXPECT_TRUE(duel->PlatformAi().IsDownStatus());

  RunSeconds(0.5f);
  EXPECT_FALSE(Stunned());
  EXPECT_EQ(duel->PlatformAi().DownHp(), 35);
  EXPECT_NEAR(WeaponTilt(), 0, 0.1f);
  EXPECT_TRUE(Weapon().IsEnableCollision());
}

TEST_F(FightTest, WinningWhileDownRaisesTheWeaponForTheNextPlatform) {
  KnockDown();
  RunSeconds(1);
  // The weapon has to rise although the fighter stays paused from here on.
  duel->Fighter().Pause(true);
  duel->PlatformAi().ResetDown();
  RunSeconds(0.5f);
  EXPECT_NEAR(WeaponTilt(), 0, 0.1f);
  EXPECT_THAT(Horizontal(Weapon().GetNode().LocalPosition()), IsNear(kZero, 1e-4f));
}

TEST_F(FightTest, AnOpponentArmsOnceResumedAndThenChangesWithinItsList) {
  duel->shapes.data_list = {Bar(0.2f), Bar(0.4f), Bar(0.6f)};
  ActorParam changing = Duel::Opponent();
  changing.npc_isNotAutoChangeWeapon = changing.npc_isOverrideWeaponIndex = false;
  changing.npc_isFirstOnlyOverrideWeaponIndex = true;
  // The list holds only index 2, so the 0 expected first cannot come from it, while the later
  // change must.
  changing.npc_all_weapon_ids = {2};
  duel->Spawn(Duel::Player(), {changing, Duel::Opponent()});
  for (const auto& npc : duel->actors.npcs) npc->StartNPC();
  RunSeconds(1);
  // Started but still paused, an opponent builds no weapon; that waits for Pause(false).
  EXPECT_FALSE(duel->Ai(1).WeaponSet().IsCreatedAllWeapon());

  for (const auto& npc : duel->actors.npcs) npc->Pause(false);
  RunSeconds(1);
  EXPECT_EQ(duel->actors.npcs[0]->last_weapon_index, 0);
  RunSeconds(4.1f);
  EXPECT_EQ(duel->actors.npcs[0]->last_weapon_index, 2);
  EXPECT_EQ(duel->actors.npcs[1]->last_weapon_index, 0);
}

TEST_F(FightTest, RecreatingLeavesNothingThatHeldTheOldFightersDangling) {
  duel->Spawn(Duel::Player(), std::vector(3, Duel::Opponent()));
  duel->Fight();
  duel->Ai().EfficacyTask.Add(EfficacyDefence(5));
  RunSeconds(1.5f);
  duel->Fighter(1).ShotEffExMark();
  Weapon().SetDownMode(true, 1);
  // These copied refs do not keep the old fighters alive: they read as null once the fighters are
  // destroyed.
  const WorldActorRef old = duel->actors;
  const Ref<Node> oldTarget = duel->Ai().target;

  duel->Spawn(Duel::Player());
  duel->Fight();
  // Hands the new player a target from the replaced fight, so that rushing and fighting on have to
  // cope with a stale ref.
  duel->Ai().target = oldTarget;
  duel->actors.pc->Rush();
  RunSeconds(3);
  EXPECT_FALSE(old.pc || old.npcs[0]);
  EXPECT_EQ(duel->GetNode().Require("Actors/pool").ChildCount(), 1);
}

TEST_F(FightTest, ANewSkinTakesOverThePoseWhichFadesInOverSevenFrames) {
  ActorAnimator animator;
  const auto newSkin = [&] {
    Animator& skin = Root().AddChild("skin").Add<Animator>();
    skin.SetClip({});
    animator.SetCharAnim(&skin);
  };
  animator.SetAnimSpeed(0.5f);
  animator.SetMainState(ActorAnimator::eMainAnimationState::Ready);
  newSkin();
  animator.SetMainState(ActorAnimator::eMainAnimationState::InGame);
  animator.SetInGameSubState(eAnimInGameSubState::Spear, true);
  // One update short of the full fade, the blend stands at 0.9 spear and 0.1 rotate. The second
  // skin must show these values at once, without an update of its own.
  for (int frame = 0; frame < 6; ++frame) animator.Update();
  newSkin();

  const Animator& skin = *animator.CharAnim();
  EXPECT_TRUE(skin.GetBool("in_game"));
  EXPECT_FALSE(skin.GetBool("ready"));
  EXPECT_EQ(skin.GetFloat("anim_speed"), 0.5f);
  EXPECT_NEAR(skin.GetFloat("in_game_blend_spear"), 0.9f, 1e-5f);
  EXPECT_NEAR(skin.GetFloat("in_game_blend_rotate"), 0.1f, 1e-5f);
}

TEST_F(FightTest, OpponentsAreMadeFromTheTablesOfBothModes) {
  Data::AvatarListModel catalogue{{{{"imp"}, "imp_model"}}, {{{"axe"}, "head", "haft", "butt"}}};
  ActorParam param;
  LevelData::PlatformEnemy enemy{.Power = 10, .Defence = 2, .AvatarKey = "imp", .WeaponAvatarKey = "axe"};
  PtPActorParamCalculator::CalcAndSet(param, enemy, catalogue, 2, 1);
  // Power 10 loses a tenth. Defence 2 counts as 0 for an ordinary enemy and, with the same tenth
  // taken off, as 1.8 for a boss.
  EXPECT_FLOAT_EQ(param.power, 9);
  EXPECT_EQ(param.defence, 0);
  EXPECT_EQ(param.weapon_avater_name_src, "haft");
  EXPECT_TRUE(param.npc_isNotAutoChangeWeapon && param.npc_isOverrideWeaponIndex);
  enemy.IsBoss = true;
  PtPActorParamCalculator::CalcAndSet(param, enemy, catalogue, 2, 1);
  EXPECT_FLOAT_EQ(param.defence, 1.8f);

  Data::CupData cup;
  cup.CupStart_Power = 4;
  cup.Skins[1] = {"imp"};
  cup.WeaponSkins[1] = {"axe"};
  cup.Weapons[1] = {5};
  cup.ParamFactors[1] = {0.5f};
  cup.AiTypes[1] = {eAIType::spear};
  cup.IsAutoChangeWeapons[1] = {true};
  cup.AllSpearWeapons[1] = {5, 6};
  ActorParamCalculator::CalcAndSet(param, cup, catalogue, 2, false, 1, 0);
  EXPECT_FLOAT_EQ(param.power, 8 * 0.95f);
  EXPECT_TRUE(param.isSpear && param.npc_isFirstOnlyOverrideWeaponIndex);
  // A spear fighter takes its list from AllSpearWeapons, not from Weapons, which holds just the 5.
  EXPECT_THAT(param.npc_all_weapon_ids, ElementsAre(5, 6));
  // The tables have one entry under key 1, so index 1 lies past their end and throws.
  EXPECT_THROW(ActorParamCalculator::CalcAndSet(param, cup, catalogue, 2, false, 1, 1), std::out_of_range);
}

}  // namespace
}  // namespace App::Layer::Game::Actor
