/*
 * Plays through the kit's menu, share and review screens as a user would, by tapping paths in a
 * running playtest game. Open starts a game on the debug scene and gathers the links it opens; the
 * other helpers act on that game, so Open has to come first. TearDown fails a test that leaves
 * errors untaken, and it too reads them from the game.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/platform/Links.h"
#include "engine/ui/Image.h"
#include "foundation/save/ApplicationIO.h"
#include "foundation/save/LocalSaveData.h"
#include "kit/KitSettings.h"
#include "kit/common/NodeChecker.h"
#include "kit/menu/VeskCollectingMenu.h"
#include "kit/review/AppReviewTemplate.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace App::VeskCollecting {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The kit's buttons are on the start-up debug scene.
class KitTest : public testing::Test {
 protected:
  void Open(PlaytestOptions options = {}) {
    options.scene = "startup";
    // Replaces the game of an earlier Open in the same test, so the link handler has to be added
    // again; opened is not cleared.
    game.emplace(options);
    Links::OnOpened().Add([this](std::string_view url) { opened.emplace_back(url); });
    game->RunFrames(2);
  }
  void TearDown() override { EXPECT_THAT(game->TakeErrors(), IsEmpty()); }

  void Tap(const std::string& path) { game->Do("tap " + path); }
  bool Shows(const std::string& path) { return Commands::FindNode(path).IsActiveInHierarchy(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const Json ui = game->Do("ui");
    for (const Json& label : ui["texts"]) texts.push_back(label["text"]);
    return texts;
  }
  bool ShareShowsPicture() {
    Tap("List/Share");
    const bool shown = static_cast<bool>(Commands::FindNode("ShareSheet/Panel/Frame/Picture").Get<Image>()->sprite);
    Tap("ShareSheet/Panel/Close");
    return shown;
  }
  static VeskCollectingMenu& Menu() { return *VeskCollectingMenuSingleton::Insntace()->Menu; }
  static std::filesystem::path SharedFile() { return LocalSaveData::PersistentDataPath() / "VeskShare.png"; }

  // Declared before game and so destroyed after it, since the link handler writes here.
  std::vector<std::string> opened;
  std::optional<Playtest> game;
};

TEST_F(KitTest, OnlyAJapaneseSystemGetsJapaneseLabelsAndTheAddFriendGroup) {
  Open({.language = "de"});
  Tap("List/Menu");
  EXPECT_THAT(Texts(), AllOf(Contains("More fun"), Not(Contains("シェアする"))));
  EXPECT_FALSE(Shows("Groups/AddFriend"));

  Open({.language = "ja"});
  Tap("List/Menu");
  EXPECT_THAT(Texts(), AllOf(Contains("シェアする"), Not(Contains("More fun"))));
  Tap("Groups/AddFriend/Button");
  Tap("Groups/MoreGames/Button");
  EXPECT_THAT(opened, ElementsAre(KitSettings::Current().AddFriendURL, KitSettings::Current().AppListURL_JP));
  Tap("InnerArea/Panel/Close");
  EXPECT_FALSE(Menu().CurrentActiveState());
}

TEST_F(KitTest, AMenuButtonObeysTheMenusPermitAndThenItsKinds) {
  using VeskWeb::ButtonVeskWeb;
  Open();
  Tap("List/Menu");
  const auto goesThrough = [this] {
    Tap("Groups/MoreGames/Button");
    // Empties opened, so each tap is judged by its own link alone.
    return !std::exchange(opened, {}).empty();
  };
  const auto refuse = [](ButtonVeskWeb&) { return false; };

  Menu().veskWebs.SetClickPermit(refuse);
  EXPECT_FALSE(goesThrough());
  // Without a permit of its own the menu falls back on the default, which refuses nothing yet.
  // Once both are set the menu's decides, as the last check shows.
  Menu().veskWebs.SetClickPermit(nullptr);
  EXPECT_TRUE(goesThrough());
  ButtonVeskWeb::DefaultClickPermit() = refuse;
  EXPECT_FALSE(goesThrough());
  Menu().veskWebs.SetClickPermit([](ButtonVeskWeb&) { return true; });
  EXPECT_TRUE(goesThrough());
}

TEST_F(KitTest, TheStorePageOpensOnlyWhenForcedAndNotDeclined) {
  Open();
  Review::AppReviewTemplate::Insntace()->Request(false, false);
  Review::AppReviewRequester::Insntace()->Request(false, true);
  EXPECT_FALSE(Shows("ReviewCanvas"));
  Tap("List/Review");
  Tap("Panel/No");
  EXPECT_THAT(opened, IsEmpty());

  Tap("List/Review");
  Tap("Panel/Yes");
  EXPECT_FALSE(Shows("ReviewCanvas"));
  // Opens its page with no panel to answer, so its link directly follows the one from Yes.
  Review::AppReviewRequester::Insntace()->iOSRequest(true, true);
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.example.inkwhirl",
                                  testing::HasSubstr(KitSettings::Current().iOSAppleStoreId)));
}

TEST_F(KitTest, AShareCarriesItsLanguagesPictureWhichIsCopiedOnce) {
  // The suffix is not the language code: ja takes the picture ending in jp.
  for (const auto& [language, suffix] : {std::pair{"en", "en"}, {"ja", "jp"}}) {
    Open({.language = language});
    EXPECT_TRUE(ShareShowsPicture());
    EXPECT_TRUE(ApplicationIO::Read(SharedFile()) ==
                Assets::Read(fmt::format("sprites/Share/ShareTexture_Template_{}.png", suffix)));
  }
  // The copy was made by the first share of this run and is not made again, so without the file
  // the sheet has no picture.
  std::filesystem::remove(SharedFile());
  EXPECT_FALSE(ShareShowsPicture());
}

TEST_F(KitTest, APictureThatCannotBeWrittenIsLeftOutAndTriedAgain) {
  Open();
  // A directory at the file's own path makes the write fail.
  std::filesystem::create_directories(SharedFile() / "in the way");
  EXPECT_FALSE(ShareShowsPicture());
  // Takes the expected errors, which would otherwise fail TearDown.
  EXPECT_THAT(game->TakeErrors(), Not(IsEmpty()));
  std::filesystem::remove_all(SharedFile());
  // Unlike a finished copy, a failed one is tried again at the next share.
  EXPECT_TRUE(ShareShowsPicture());
}

TEST_F(KitTest, OnAWideScreenTheInnerAreaSettlesAsTallAsTheScreen) {
  Open({.width = 672});
  Tap("List/Menu");
  game->RunFrames(20);
  Node& area = Menu().ui->Require("SafeArea/InnerArea");
  // The screen is wider than 9:16, so its height decides: 960 * 9 / 16 = 540.
  EXPECT_NEAR(RectTransform::Of(area).ScreenRect().width, 540, 0.1);
  EXPECT_NEAR(RectTransform::Of(area).ScreenRect().height, 960, 0.1);
}

TEST_F(KitTest, ATreeWalkKeepsToItsDepthAndEndsAtTheFirstRefusal) {
  Open();
  Node root("r");
  root.AddChild("a").SetActive(false).AddChild("b");
  root.AddChild("c");
  const auto walk = [&](int maxDepth, std::string_view last) {
    std::string seen;
    Common::VeskCollecting_NodeChecker::run(root, maxDepth, [&](Node& node, Node*, int depth) {
      seen += node.Name() + std::to_string(depth);
      return node.Name() != last;
    });
    return seen;
  };
  // The walk goes parent first and enters inactive nodes. A depth of -1 sets no limit, 1 leaves
  // out b, and a refusal at b ends the whole walk, so c is not seen.
  EXPECT_EQ(walk(-1, ""), "r0a1b2c1");
  EXPECT_EQ(walk(1, ""), "r0a1c1");
  EXPECT_EQ(walk(-1, "b"), "r0a1b2");
}

}  // namespace
}  // namespace App::VeskCollecting
