/*
 * Opens the developer scenes one at a time and checks their previews, pages, popups and sandboxes
 * through taps, keys and node states. DevSceneTest supplies the game and fails a test on errors
 * left in the log; PhotographerTest adds the map photographer and its output folder. Animations
 * run by frames, so the frame counts between a tap and a check are part of the tests.
 */
#include <fstream>

#include "DevSceneTest.h"
#include "content/dev/DevScenes.h"
#include "data/GlobalModel.h"
#include "devtools/Field_thumbnail.h"
#include "devtools/StartUpDebug.h"
#include "effect/rescue/Prison.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteFile.h"
#include "engine/ui/Text.h"
#include "map/breakable/BonusLevelBreakableObject.h"

namespace App::DevTools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DevSceneTest, EverySceneOpensAndOnlyTheGameTouchesThePlayersFolder) {
  for (const Content::DevScene& scene : Content::DevScenes()) {
    if (scene.IsTheGame()) continue;
    SCOPED_TRACE(scene.name);
    // Opening a scene first checks the log of the one before; TearDown checks the last.
    Open(scene.name);
    game->Do("monkey 60");
  }
  // directory_iterator throws if the folder is absent, so the check fails rather than passes when
  // no scene has made it.
  for (const auto& entry : std::filesystem::directory_iterator(home.Path() / "data")) {
    EXPECT_EQ(entry.path().filename(), "sandbox");
  }
}

TEST_F(DevSceneTest, TheRibbonPreviewPlaysBothRibbonsUpToTheLastStage) {
  Open("ribbons");
  game->Do("key W");
  game->RunFrames(200);
  EXPECT_TRUE(Shows("Ribbons/GameEndLevelWin"));

  Tap("Keys/Return");
  game->Do("key I");
  game->RunFrames(400);
  EXPECT_EQ(Get<Text>("Canvas/Title/Text").text, "Win");
  EXPECT_TRUE(Shows("Ribbons/GameEndWin"));
  EXPECT_FALSE(Shows("Ribbons/GameEndLevelWin"));
  // The last stage of the strip leaves no marker to pulse.
  for (int frame = 0; frame < 15; ++frame) {
    // One frame could catch a pulsing piece just at scale 1, so fifteen are looked at.
    game->RunFrames(1);
    for (const Node* piece : Commands::FindNode("GameEndWin/Ribbon/StageIndex").Children()) {
      ASSERT_EQ(piece->LocalScale(), Vec3(1)) << piece->Name();
    }
  }
}

TEST_F(DevSceneTest, TheSoundPageStopsAtBothEnds) {
  Open("sounds");
  Tap("Grid/1");
  Tap("Canvas/Play");
  // Ten taps run into the end of the list and stay there, so the second Play gives the last sound.
  for (int i = 0; i < 10; ++i) Tap("Grid/3");
  Tap("Canvas/Play");
  EXPECT_EQ(game->Do("events")["sounds"], Json({"1_draw", "16_get_skin"}));
}

TEST_F(DevSceneTest, TheModePopupReportsAChoiceAndClosesOnTheBackKey) {
  Open("startup");
  std::vector<int> heard;
  // Choices are counted from zero, so Select3Button reports 2; the -1 is the close callback, which
  // has to come after it.
  Get<DebugTarvexModeSelect>("DebugTarvexModeSelect")
      .Open([&](int mode) { heard.push_back(mode); }, [&] { heard.push_back(-1); });
  game->RunFrames(15);
  Tap("Select3Button");
  game->RunFrames(15);
  EXPECT_THAT(heard, ElementsAre(2, -1));

  Tap("List/Modes");
  game->RunFrames(15);
  game->Do("key Escape");
  game->RunFrames(15);
  EXPECT_FALSE(Shows("DebugTarvexModeSelect"));
}

TEST_F(DevSceneTest, ShiftPutsTheCageInPlaceAtOnceAndSilencesTheOtherKeys) {
  using Layer::Game::Prison;
  Open("prison-sandbox");
  const Node& cage = Commands::FindNode("GirlInPrison/Prison");
  game->Do("key R");
  Input::PostKey("Left Shift", true);
  game->Do("key 1");
  // Exact equality holds because Shift places the cage without a movement; the later descent is
  // checked with a tolerance.
  EXPECT_EQ(cage.Position().y, Prison::PrisonYHigh);
  game->Do("key Return");
  game->RunFrames(90);
  EXPECT_EQ(cage.Position().y, Prison::PrisonYHigh);

  Input::PostKey("Left Shift", false);
  game->Do("key Return");
  game->RunFrames(90);
  EXPECT_NEAR(cage.Position().y, Prison::PrisonYLow, 0.01);
}

TEST_F(DevSceneTest, TheMowingSandBoxPlaysThroughItsResultWithoutALayer) {
  Open("mowing-sandbox");
  RunUntil([] { return Shows("Size/JoyStick"); });
  using Plant = Layer::Game::BonusLevelBreakable::BonusLevelBreakableObject;
  for (Plant* plant : Commands::FindNode("GameWorld").GetAllInChildren<Plant>()) plant->Break();

  RunUntil([] { return Shows("GameWinCoinAd/root/Ad"); });
  game->RunFrames(120);
  Tap("GameWinCoinAd/root/Ad/NoThanks");
  game->RunFrames(200);
  EXPECT_FALSE(Shows("Size/GameWinCoinAd"));
}

class PhotographerTest : public DevSceneTest {
 protected:
  void SetUp() override { Open("map-photographer"); }
  static Field_thumbnail& Photographer() { return Get<Field_thumbnail>("Field_thumbnail"); }
  std::filesystem::path Folder() const { return home.Path() / "data/sandbox/IMGs/FieldIcons"; }
};

TEST_F(PhotographerTest, WritesOnePictureForEachMapAndSkipsBlankRows) {
  auto& maps = Photographer().filteredMaps;
  ASSERT_GE(maps.size(), 3u);
  maps.resize(3);
  maps[1].seaKey = " ";
  Photographer().StartCaptures();
  // Two maps take 36 frames each with one frame before each; the blank row adds no 36 of its own.
  // AllCapture still holds after these 74 frames and ends on the next.
  game->RunFrames(1 + 36 + 1 + 36);
  EXPECT_TRUE(Photographer().AllCapture());
  game->RunFrames(1);
  EXPECT_FALSE(Photographer().AllCapture());

  for (int i : {0, 2}) EXPECT_EQ(SpriteFile::Measure(Folder() / (maps[i].mapKey + ".png")), Vec2(250));
  EXPECT_FALSE(std::filesystem::exists(Folder() / (maps[1].mapKey + ".png")));
}

TEST_F(PhotographerTest, StopsAtAFailedWriteAMissingModelOrAWrongScreen) {
  const auto errorsOfARun = [this] {
    Tap("Canvas/Start");
    game->RunFrames(10);
    EXPECT_FALSE(Photographer().AllCapture());
    // The errors are taken out of the log here; left in, they would fail the test in TearDown.
    return game->TakeErrors();
  };
  std::filesystem::create_directories(Folder().parent_path());
  std::ofstream(Folder()) << "a file in the folder's place";
  EXPECT_THAT(errorsOfARun(), ElementsAre(HasSubstr("スクリーンショット停止(1/"), HasSubstr("FieldIcons")));

  // The blocking file is still there, yet the missing sky is reported: models are looked for
  // before a picture is written.
  Photographer().filteredMaps[0].skyKey = "sky_none";
  EXPECT_THAT(errorsOfARun(), ElementsAre(HasSubstr("スクリーンショット停止(1/"), HasSubstr("sky_none")));

  Screen::Resize(300, 250);
  game->RunFrames(1);
  EXPECT_THAT(errorsOfARun(), ElementsAre(HasSubstr("W300 x H250")));
}

}  // namespace
}  // namespace App::DevTools
