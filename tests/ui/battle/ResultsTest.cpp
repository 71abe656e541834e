/*
 * Plays the screens that close a battle and checks them through what ends up on the display. The
 * tests call the screen's entry points, let a set number of frames or seconds pass, and then read
 * labels, positions, scales and visibility from the node tree. Fixture helpers condense that state
 * into a label, a string of letters or an offset, so that one comparison covers a whole strip or
 * plate. Time matters throughout: many checks come in pairs, just before and just after the moment
 * when something should change.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/system/GlobalSystemService.h"
#include "ui/battle/BattleScreensTest.h"
#include "ui/battle/result/GameEndLevelWinUI.h"
#include "ui/battle/result/LotteryPlate.h"

namespace App::Layer::Game::UI {
namespace {

// The two strip paths end in a slash, so a child's name is appended directly; the roulette and
// button paths need a leading slash in what follows them.
const std::string kRoulette = "GameWinCoinAd/root/Lottery/LotteryPlate";
const std::string kYes = "GameWinCoinAd/root/Ad/ButtonContinue";
const std::string kAreaStrip = "GameEndLevelWin/Wrap/StageIndex/";
const std::string kCupStrip = "GameEndWin/Ribbon/StageIndex/";

class ResultsTest : public BattleScreensTest {
 protected:
  LotteryPlate& Roulette() { return *Shown(kRoulette).Get<LotteryPlate>(); }

  // What the player sees: the label of the sector that is painted straight above the plate's centre.
  std::string LabelUnderPointer() {
    for (Node* sector : Shown(kRoulette + "/Plate/Lottery/src").Children()) {
      // The world rotation is used, so the spin of the plate is included, and Repeat brings it
      // into 0 to 360. A sector with a fillAmount of 0.2 spans 72 degrees: turned by 50 it lies
      // under the top, turned by 80 it has passed it.
      const float clockwiseToTop = Repeat(ToEuler(sector->Rotation()).z, 360);
      if (clockwiseToTop < sector->Get<Image>()->fillAmount * 360) return sector->Require("Text").Get<Text>()->text;
    }
    return "";
  }

  // Levels 8 to 13 and the first of the next area: 8 has a key, 11 is for mowing, and 11 and 13 have bosses.
  static std::vector<LevelData> Area() {
    // Stored levels count from zero, so index 0 holds 7 and stands for level 8. Seven entries give
    // six cells, because the last entry belongs to the next area.
    std::vector<LevelData> levels(7);
    for (int i = 0; i < std::ssize(levels); ++i) levels[i].Level = 7 + i;
    levels[0].IsKey = true;
    levels[3].IsBonusLevelBreakable = true;
    // The boss is the second enemy of the second platform, so a search that stops at the first of
    // either would miss it. Index 3 is a bonus level as well, which tests which of the two marks
    // wins.
    levels[3].PlatformDataArray = levels[5].PlatformDataArray = {{}, {.Enemies = {{}, {.IsBoss = true}}}};
    return levels;
  }
  // A letter for each cell: full, gift, boss or empty.
  std::string Cells() {
    std::string cells;
    for (Node* cell : Shown(kAreaStrip + "CellList").Children()) {
      // The order decides the letter: a gift hides a boss, and either hides the slider. A slider
      // that is still filling reads as empty, since just the exact value 1 counts as full.
      if (cell->Require("wrap/Bonus").IsActiveSelf())
        cells += 'G';
      else if (cell->Require("wrap/IconAreaWrap").IsActiveSelf())
        cells += 'B';
      else
        cells += cell->Require("wrap/slider").Get<Slider>()->Value() == 1 ? 'F' : '-';
    }
    return cells;
  }
  // Zero means that the pin stands over the middle of the cell; height is ignored.
  float PinOffsetFromCell(int index) {
    return Shown(kAreaStrip + "PlayerIconMoveArea/Pin").Position().x -
           CenterOf(Shown(kAreaStrip + "CellList").Child(index)).x;
  }
};

TEST_F(ResultsTest, TheRouletteGivesEveryAngleToASectorThatHasAWeight) {
  // The positive weights add up to 50, so one unit is 7.2 degrees and the sectors end at 72, 288
  // and 360. Entries 1 and 4 have no positive weight and must not be returned, but they still
  // count in the index, which is why "b" is 2.
  Roulette().Setup(
      std::vector<LotteryPlate::CellInputData>{{"a", 10}, {"never", 0}, {"b", 30}, {"c", 10}, {"never", -5}});
  // Angles a hair below a border already belong to the next sector: 71.9 is still 0 while 71.99 is
  // 2. At the end of the circle 359.99 wraps round to 0 instead of landing on the last, weightless
  // entry.
  const std::pair<float, int> kSectors[] = {{0, 0},      {71.9f, 0}, {71.99f, 2}, {72, 2},
                                            {287.9f, 2}, {288, 3},   {359.9f, 3}, {359.99f, 0}};
  for (const auto& [degrees, sector] : kSectors) EXPECT_EQ(Roulette().SectorAt(degrees), sector) << degrees;

  // With no positive weight at all there is no sector to name, and the answer is -1.
  Roulette().Setup(std::vector<LotteryPlate::CellInputData>{{"never", 0}});
  EXPECT_EQ(Roulette().SectorAt(10), -1);
}

TEST_F(ResultsTest, TheRoulettePaysWhatIsUnderItsPointer) {
  screen->WinAdSelect(true, false);
  screen->StartWinRoulette();
  // The 31st frame is the first that counts as fast enough, so both sides of that limit are
  // checked.
  RunFrames(30);
  EXPECT_FALSE(screen->IsRouletteEnoughSpeed());
  RunFrames(1);
  ASSERT_TRUE(screen->IsRouletteEnoughSpeed());
  // Prize and label are compared on each frame while the plate moves, so a wrong direction or a
  // shifted border shows as soon as a sector passes the pointer.
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    EXPECT_EQ(fmt::format("x{}", screen->WinAdMag()), LabelUnderPointer());
  }
}

TEST_F(ResultsTest, ARouletteWithoutWeightsPaysThePlainAmount) {
  // The list must be replaced before the second screen is built and initialised. Its single entry
  // has no weight, so the multiplier has to fall back to 1 and not take the entry's 5.
  const_cast<Data::SettingsData&>(GlobalModel::Settings()).winAdLotteryDataList = {{"red", 5, 0}};
  FrontScreenV6& other = *Build(Root(), "Other", Content::BuildFrontScreen).Get<FrontScreenV6>();
  other.Init(false);
  EXPECT_EQ(other.WinAdMag(), 1);
}

TEST_F(ResultsTest, TheWinOfferFollowsTheVideoAndStopsTheRouletteBeforeItAccepts) {
  // The callbacks append to one string, which records their order as well as their number.
  std::string presses;
  screen->OnPressWinAdRouletteStop = [&] { presses += "stop "; };
  screen->OnPressWinAdYes = [&] { presses += "yes "; };
  screen->OnPressWinAdNo = [&] { presses += "no "; };
  screen->SetLevelEnemyCount(1, 5);
  screen->SetBrokenVaultCount(2);
  screen->UpdateSelectYesAcText();
  // The counts 1 and 5 are expected to enter the coin formula as 4, and the two vaults as 2. Going
  // through the model keeps the test valid when the settings change.
  EXPECT_EQ(TextAt(kYes + "/Button/Pressed/Obj/List/Text"),
            fmt::format(" +{} ", GlobalModel::SettingDataModel().WinCoinAd(screen->WinAdMag(), 4, 2, 0, 0)));

  screen->WinAdSelect(true, true);
  // Half a second in, with the ad service not yet started, neither answer may get through. After
  // Startup and three more seconds both do, and one tap on yes has to report "stop" ahead of
  // "yes".
  RunSeconds(0.5f);
  Tap(Shown(kYes));
  Tap(Shown("GameWinCoinAd/root/Ad/NoThanks"));
  EXPECT_EQ(presses, "");
  Ad::AdSingleton::Startup();
  RunSeconds(3);
  Tap(Shown(kYes));
  Tap(Shown("GameWinCoinAd/root/Ad/NoThanks"));
  EXPECT_EQ(presses, "stop yes no ");
}

TEST_F(ResultsTest, ANewKeyLandsInTheNextSlotInBothModes) {
  // The second round replays the same screens, so anything left over from the first would break
  // the checks for a slot that is still empty.
  for (int round = 0; round < 2; ++round) {
    // Going from 1 key to 2 fills "Key (1)", since the first slot is plain "Key"; going from 2 to
    // 3 likewise ends at "Key (2)".
    screen->GameEndKey(true, 1, 2);
    screen->GameEndKeyLevel(true, 2, 3);
    RunFrames(5);
    EXPECT_FALSE(IsShown("GameEndKey/Move/Key"));
    RunFrames(20);
    EXPECT_FALSE(IsShown("GameEndKey/Stack/Key (1)"));
    RunSeconds(2);
    EXPECT_TRUE(IsShown("GameEndKey/Stack/Key (1)"));
    EXPECT_FALSE(IsShown("GameEndKey/Stack/Key (2)"));
    EXPECT_THAT(Shown("GameEndKeyLevel/Move/Key").Position(),
                IsNear(Shown("GameEndKeyLevel/Stack/Key (2)").Position(), 0.01f));
    EXPECT_FALSE(IsShown("GameEndKeyLevel/Bg"));
  }
  // With no keys before or after, neither a flying key nor a filled slot may appear.
  screen->GameEndKeyLevel(true, 0, 0);
  EXPECT_FALSE(IsShown("GameEndKeyLevel/Move/Key") || IsShown("GameEndKeyLevel/Stack/Key"));
}

TEST_F(ResultsTest, TheAreaStripFillsTheWonCellAndThePinHopsOn) {
  // Level 8 is index 1 of the area and is shown as 9. At 2.5 seconds just the cell before it is
  // full and the pin stands on the won cell; 1.1 seconds later that cell is full and the pin is on
  // cell 2.
  screen->GameLevelEndWin(true, 8, Area());
  EXPECT_EQ(TextAt(kAreaStrip + "Levels/Level/LevelCountText"), "9  ");
  EXPECT_EQ(TextAt(kAreaStrip + "Levels/LevelNext/LevelCountText"), "10");
  RunSeconds(2.5f);
  EXPECT_EQ(Cells(), "F--G-B");
  EXPECT_NEAR(PinOffsetFromCell(1), 0, 0.01f);
  RunSeconds(1.1f);
  EXPECT_EQ(Cells(), "FF-G-B");
  EXPECT_NEAR(PinOffsetFromCell(2), 0, 0.01f);

  // Level 12 is the last cell. Its boss mark and the earlier gift give way to full cells, and the
  // pin stays on cell 5 because there is no cell after it.
  screen->GameLevelEndWin(true, 12, Area());
  RunSeconds(4);
  EXPECT_EQ(Cells(), "FFFFFF");
  EXPECT_NEAR(PinOffsetFromCell(5), 0, 0.01f);
}

TEST_F(ResultsTest, TheAreaStripWaitsForAKeyAndCopesWithListsWithoutCells) {
  auto& ribbon = *Shown("GameEndLevelWin").Get<GameEndLevelWinUI>();
  // Play returns its length in seconds. Level 7 has the key, which makes it 2.4 seconds longer
  // than level 8.
  EXPECT_NEAR(ribbon.Play(8, Area(), "", false), 2.9f, 1e-4f);
  EXPECT_NEAR(ribbon.Play(7, Area(), "", false), 5.3f, 1e-4f);
  // An empty list and a list of one entry both leave no cells, since the last entry is the next
  // area's. Six seconds outlast the longest run above, so a late step would show too.
  for (int length : {0, 1}) {
    EXPECT_EQ(ribbon.Play(0, std::vector<LevelData>(length), "", false), 0);
    RunSeconds(6);
    EXPECT_EQ(Cells(), "");
  }
}

TEST_F(ResultsTest, TheCupStripsBarEndsAtTheNextStageWhichIsOnTheScreen) {
  // Each row holds the stage, the second at which the next number appears, and the marker that the
  // bar should reach.
  const std::tuple<int, float, const char*> kShows[] = {{3, 6.5f, "BeforeClear (3)"}, {2, 3.2f, "BeforeClearBoss"}};
  for (const auto& [stage, seconds, next] : kShows) {
    screen->GameEndWin(true, 1, stage);
    const Node& nextNumber = Shown("GameEndWin/Ribbon/LevelNext/LevelCountText");
    // The number is still at zero height 0.15 seconds before the stated time and at full size 0.45
    // seconds after it.
    RunSeconds(seconds - 0.15f);
    EXPECT_EQ(nextNumber.LocalScale().y, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(nextNumber.LocalScale().y, 1);

    const Node& marker = Shown(kCupStrip + next);
    EXPECT_GT(marker.LocalScale().x, 1);
    EXPECT_THAT(marker.Position().x, testing::AllOf(testing::Gt(0), testing::Lt(540)));
    EXPECT_NEAR(RectTransform::Of(Shown(kCupStrip + "Slider/Fill Area/Fill")).ScreenRect().Max().x, marker.Position().x,
                4);
  }
}

TEST_F(ResultsTest, TheNewAreaPopupTakesTheBackKeyOnlyWhileItIsUp) {
  BackButtonManager backKey;
  GlobalSystemService::SetSystem(backKey);
  Root().Add<ManagedUpdaterRoot>().Updater().Add(backKey);
  int passedOn = 0, finished = 0;
  // This task is added before the popup opens, so it stands for whatever lies underneath. It may
  // count a key just when the popup does not hold it.
  BackButtonManager::BackButtonTask beneath(GlobalSystemService::Default, 0, [&] { return ++passedOn; });
  backKey.Add(beneath);
  const auto pressBack = [&] {
    Input::PostKey(Input::kBackKey, true);
    Input::PostKey(Input::kBackKey, false);
    RunSeconds(0.5f);
  };

  screen->OpenGameEndNewAreaPopup(0, LevelData{}, [&] { ++finished; });
  // The first key arrives while the popup is opening: it is swallowed, neither closing the popup
  // nor passing through. The second closes it, and the third reaches the task beneath.
  pressBack();
  EXPECT_EQ(finished, 0);
  pressBack();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(passedOn, 0);
  pressBack();
  EXPECT_EQ(passedOn, 1);

  screen->OpenGameEndNewAreaPopup(0.2f, LevelData{}, [&] { ++finished; });
  RunSeconds(0.6f);
  Tap(Shown("GameEndNewArea/Pop/Button"));
  RunSeconds(0.4f);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(IsShown("GameEndNewArea/InputHider"));
}

TEST_F(ResultsTest, TheLevelCompleteBannerReportsBothEndsAndHidesItself) {
  int finished = 0;
  screen->PlayGameEndLevelComplete(true, true, [&] { ++finished; });
  RunSeconds(0.7f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(RectTransform::Of(Shown("GameEndLevelComplete/front/Text2")).AnchoredPosition(), Vec2(0));
  // The callback adds 1 just if the banner is already hidden, so a total of 2 proves that hiding
  // comes before the report.
  screen->PlayGameEndLevelComplete(false, true, [&] { finished += !IsShown("GameEndLevelComplete"); });
  RunSeconds(0.4f);
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace App::Layer::Game::UI
