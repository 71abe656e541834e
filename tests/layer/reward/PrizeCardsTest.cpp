/*
 * Checks that a showing of prize cards ignores taps until the deal is over, then grants the first
 * card tapped and no other, and can be shown again.
 */
#include "layer/reward/RewardStagesTest.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

using PrizeCardsTest = RewardStagesTest;

TEST_F(PrizeCardsTest, EachShowingTakesOneTapOnceItsCardsAreDealt) {
  folder = "SelectGet/SelectGetUI/Size/";
  Launch();
  const Data::PrizeData coins{.coin = 300}, fighter{.avatar_key = "unicorn"}, weapon{.weapon_avatar_key = "shuriken"};

  stages->ShowCards({coins, fighter, weapon});
  game->RunFrames(52);  // the deal takes 1.9 s
  game->Answer("tap " + folder + "SelectGrid/Cell0");
  EXPECT_THAT(stages->granted, IsEmpty());
  game->RunFrames(5);
  // The second tap comes after the choice, so it adds neither a prize nor a vibration.
  Tap("SelectGrid/Cell1");
  Tap("SelectGrid/Cell2");
  EXPECT_THAT(stages->granted, ElementsAre(fighter));
  EXPECT_THAT(game->Do("events")["vibrations"], SizeIs(1));

  stages->cards.Show({fighter, weapon});
  game->RunFrames(50);
  EXPECT_EQ(At("SelectGrid").ChildCount(), 2);
  Tap("SelectGrid/Cell1");
  // The list is not emptied between showings, so the weapon follows the fighter.
  EXPECT_THAT(stages->granted, ElementsAre(fighter, weapon));
}

}  // namespace
}  // namespace App::Layer::Game
