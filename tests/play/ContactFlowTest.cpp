// What a battle makes of gimmicks and items.
#include "layer/platform/PtPGameWorld.h"
#include "map/PtPMap.h"
#include "map/gimmick/BreakableGimmick.h"
#include "play/FlowRun.h"

namespace {

using namespace testing;
using namespace App;
using namespace App::Layer::Game;

class ContactFlow : public FlowRun {
 protected:
  static PtPMap& Platforms() { return dynamic_cast<PtPGameWorld&>(Layer().World()).Map(); }
  // Needs a level with at least one opponent, since front() on an empty list is undefined.
  static Actor::NPCController& Opponent() { return *Layer().World().Actors().npcs.front(); }
  // Touching the fighter, on its left.
  static Gimmick& PutBeside(const Component& fighter, const std::string& name) {
    return *Platforms().SpawnGimmick(name, fighter.GetNode().Position() - Vec3{0.2f, 0, 0}, {});
  }
  static size_t ItemsLying() { return Platforms().GetSpawnedItemTransforms(true).size(); }

  // The first level, with its opponent standing still.
  void StartAlone() {
    Start({});
    BeginFight();
    // Comes after BeginFight, when the battle is already running. From then on only the gimmicks
    // and the test itself move things.
    Opponent().Pause(true);
  }
};

TEST_F(ContactFlow, ABumperThrowsFartherThanAWallAndAWallThanAVault) {
  std::vector<float> slides;
  for (const char* name : {"Bumper", "BreakableWall", "Vault"}) {
    StartAlone();
    const Vec3 start = Player().GetNode().Position();
    PutBeside(Player(), name);
    Until("the push", [&] { return Player().GetNode().Position() != start; });
    // Removed as soon as the player has moved, so that one push alone is measured over the next 20
    // frames.
    Platforms().ClearGimmick();
    Run(20);
    slides.push_back(Player().GetNode().Position().x - start.x);
  }
  // Compares the list with its own members: slides of 3, 2 and 1 pass, while two equal ones fail.
  EXPECT_THAT(slides, ElementsAre(Gt(slides[1]), Gt(slides[2]), Gt(0)));
}

TEST_F(ContactFlow, AVaultPaysThePlayerForEachBlowAndForBreakingIt) {
  StartAlone();
  const Vec3 place = Player().GetNode().Position();
  const auto& vault = dynamic_cast<Vault&>(PutBeside(Player(), "Vault"));
  Until("the vault to break", [&] {
    // Puts the player back on every check, or the first push would carry it out of the vault's
    // reach.
    Player().GetNode().SetPosition(place);
    return vault.Hp() == 0;
  });
  // One point of health is one paid blow. With 3 health, 10 coins a blow and 50 for breaking, this
  // would be 80.
  const int coins = vault.MaxHp * Settings().damageVaultCoin + Settings().breakVaultCoin;
  // The battle has to end before the coins are looked for in the save, which is why the loser's
  // coins are in the sum below.
  Lose();
  Press(kSkipNoThanks);
  EXPECT_EQ(Saved("Coin"), Settings().defaultCoin + Settings().loseCoin + coins);
}

TEST_F(ContactFlow, OpponentsLeaveVaultsAloneEvenBeforeTheFirstBattle) {
  Start({.save = At(kTwoPlatforms)});
  const auto& vault = dynamic_cast<Vault&>(PutBeside(Opponent(), "Vault"));
  BeginFight();
  EXPECT_EQ(vault.Hp(), vault.MaxHp);
}

TEST_F(ContactFlow, OnlyThePlayerTakesBoostersAndASecondOneRestartsTheBuff) {
  StartAlone();
  // Lies right on the opponent and must still be there later, as the one item that ItemsLying
  // counts.
  Platforms().SpawnItem(eItem::Defence, Opponent().GetNode().Position(), false, 0);
  for (int i = 0; i < 2; ++i) {
    Platforms().SpawnItem(eItem::MoveSpeedUp, Player().GetNode().Position(), false);
    Run(90);
    // The same factor both times, so a second booster does not multiply the first.
    EXPECT_EQ(Player().AITarget()->MoveSpeedAmpByEfficacy(), 1.75f);
  }
  // Now 145 frames after the second booster, and ten more end the buff. Had the second been
  // ignored, the buff would have run out about 60 frames after it was taken.
  Run(55);
  EXPECT_TRUE(Player().AITarget()->IsMoveSpeedAmpByEfficacy());
  Run(10);
  EXPECT_FALSE(Player().AITarget()->IsMoveSpeedAmpByEfficacy());
  EXPECT_EQ(ItemsLying(), 1);
  KnockOutOpponents();
  EXPECT_EQ(ItemsLying(), 0);
}

TEST_F(ContactFlow, EachTutorialShowsOnTheLevelThatBringsItsNovelty) {
  const struct {
    int level;
    bool boosters, gimmicks;
  } kCases[] = {{4, true, false}, {5, false, false}, {8, false, true}};
  // Levels count from 0, so 4 is the fifth level and 8 the ninth. Level 5 shows that the boosters'
  // tutorial does not come back on the next one.
  for (const auto& [level, boosters, gimmicks] : kCases) {
    Start({.services = Example("gimmicks-and-boosters"), .save = At(level, {{"LastSelectGetTotalIndex", level}})});
    Press("StartButton");
    Until(STATE::PLAY_WAIT);
    EXPECT_EQ(Shows("GameUI/FrontUI/Canvas/BoosterTutorial"), boosters) << level;
    EXPECT_EQ(Shows("GameUI/FrontUI/Canvas/GimmickTutorial"), gimmicks) << level;
    ExpectNotStuck();
  }
}

}  // namespace
