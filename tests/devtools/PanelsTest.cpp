/*
 * Drives the debug panels over the running game and checks what they do to the save, the battle
 * and the world. Launch opens the game and waits until it takes input; the helpers then tap, type
 * and wait on battle states, and the tests read GlobalModel::User, the current layer or the result
 * of the save command. A launch replaces the game but keeps the home folder, so state compared
 * across launches is copied first.
 */
#include <climits>

#include "DevSceneTest.h"
#include "app/App.h"
#include "data/GlobalModel.h"
#include "engine/core/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "layer/SceneLayer.h"
#include "layer/world/BattleWorld.h"

namespace App::DevTools {
namespace {

using GlobalModel::User;
using Layer::Game::SceneLayer;
using STATE = Layer::Game::IBattle::STATE;
using testing::Contains;
using testing::Not;

class PanelsTest : public DevSceneTest {
 protected:
  void Launch(std::string_view scene = "game") {
    Open(scene);
    RunUntil([] { return !Scenes::Loaded("VeskSplash"); });
    RunUntil(TakesInput);
  }
  static SceneLayer& GameLayer() { return *Get<App>("System/App").CurrentLayer(); }
  // Home is asked first, so Battle is left alone while the layer is in that mode.
  static bool TakesInput() {
    return GameLayer().CurrentMode() == SceneLayer::Mode::Home || GameLayer().Battle().State() == STATE::PLAY_WAIT;
  }
  void RunUntilBattleIs(STATE state) {
    RunUntil([state] { return GameLayer().Battle().State() == state; });
  }

  // Gives what the field shows afterwards.
  std::string Type(const std::string& field, const std::string& text) {
    Tap(field + "/InputField");
    InputField& input = Get<InputField>(field + "/InputField");
    input.text.clear();
    Input::PostText(text);
    game->Do("key Return");
    return input.text;
  }
  void OpenEditor() {
    game->RunFrames(2);
    Tap("DebugUserDataUI/Area/OpenButton");
  }
  void StartLevel() {
    game->RunFrames(30);
    Tap("SafeArea/StartButton");
    RunUntil([] { return GameLayer().Battle().State() >= STATE::PLAY_WAIT; });
  }
  void JumpTo(int level) {
    OpenEditor();
    Type("Level", std::to_string(level));
    User().LastSelectGetTotalIndex = INT_MAX;  // no choose-one prize on the way
    Tap("SubmitButton");
    RunUntil(TakesInput);
    StartLevel();
  }
};

TEST_F(PanelsTest, ASaveEditedInThePanelIsWhatTheGameLoads) {
  Launch();
  OpenEditor();
  // Its permit is asked in every frame, and unlike the skin picker's it leaves the world running.
  EXPECT_TRUE(GameLayer().World().ManagedIsActive());
  // The order counts: refused text leaves the last accepted value on show, so "0" gives back 12
  // and "9999999999", too large for an int, gives back 777. Coin refuses a negative number where
  // PlayerLevel takes -5.
  const struct {
    const char *field, *typed, *shown;
  } kEdits[] = {{"Level", "12", "12"}, {"Level", "0", "12"},        {"Coin", " 777 ", "777"},
                {"Coin", "-5", "777"}, {"Coin", "7x", "777"},       {"Coin", "9999999999", "777"},
                {"Key", "2", "2"},     {"PlayerLevel", "-5", "-5"}, {"PlayerLevel", "6", "6"}};
  for (const auto& [field, typed, shown] : kEdits) EXPECT_EQ(Type(field, typed), shown) << field << ' ' << typed;
  Tap("GetAllSkins");
  // Typed values wait in the panel; the save must not hold the 777 before SubmitButton is tapped.
  EXPECT_NE(game->Do("save")["Coin"], 777);
  Tap("SubmitButton");
  const Data::UserData edited = User();
  EXPECT_EQ(edited.CupIndex, 2);
  EXPECT_EQ(edited.StageIndex, 3);
  RunUntil([] { return GameLayer().CurrentMode() == SceneLayer::Mode::Home; });

  Launch("");
  EXPECT_EQ(User(), edited);
  EXPECT_FALSE(GameLayer().GetNode().Find("Debug"));
}

TEST_F(PanelsTest, ClearingAPoolOfPrizesTakesOffTheOneThatIsWorn) {
  Launch();
  OpenEditor();
  Tap("GetAllSkins");
  const auto& prizes = GlobalModel::PercentBonusModel().Prizes;
  const std::string prize = std::ranges::find(prizes, ePrizeType::Actor, &Data::PrizeDef::PrizeType)->Key;
  User().AvatarName = prize;
  // The two buttons clear separate pools. The worn prize comes from the percent pool, so
  // ClearBonus leaves it and ClearPercentBonus puts the default skin back.
  Tap("ClearBonus");
  EXPECT_EQ(User().AvatarName, prize);
  Tap("ClearPercentBonus");
  EXPECT_EQ(User().AvatarName, GlobalModel::Settings().defaultAvatar);
  EXPECT_THAT(User().HavingAvatarNames, Not(Contains(prize)));
}

TEST_F(PanelsTest, AddedCoinsAreSavedAndSaturate) {
  Launch();
  // One below the limit, so that an addition of more than one coin would overflow without the cap.
  User().Coin = INT_MAX - 1;
  Tap("AddButton");
  EXPECT_EQ(game->Do("save")["Coin"], INT_MAX);
}

TEST_F(PanelsTest, TheSkinPickerFreezesTheWorldOnlyWhileOpenAndSavesNothing) {
  Launch();
  const Data::UserData before = User();
  Tap("DebugAvatarSelectUI/Area/OpenButton");
  EXPECT_FALSE(GameLayer().World().ManagedIsActive());
  const Node& skin = Commands::FindNode("DebugCharSelect/Scroll View/Viewport/Content").Child(2);
  const Node& piece = Commands::FindNode("Scroll View Src/Viewport/Content").Child(4);
  Tap(skin.Path());
  Tap(piece.Path());
  Tap("DebugAvatarSelectUI/PopArea/CloseButton");

  EXPECT_TRUE(GameLayer().World().ManagedIsActive());
  // The nodes in the lists are named after the skins they stand for, so a name can be compared
  // with the key in PcParam.
  EXPECT_EQ(GameLayer().PcParam().avatar_name, skin.Name());
  EXPECT_EQ(GameLayer().PcParam().weapon_avater_name_src, piece.Name());
  EXPECT_EQ(GameLayer().PcParam().weapon_avater_name_start, "sf_blue_start");
  EXPECT_EQ(User(), before);
}

// Levels 2 to 6 hold several platforms, a boss and a field to mow.
TEST_F(PanelsTest, AForcedWinEndsEveryKindOfLevelAndOnlyTheThirdAsksForAReview) {
  std::vector<int> askedAt;
  for (int level = 2; level <= 6; ++level) {
    SCOPED_TRACE(level);
    Launch();
    // The listener captures level by reference and lives for one round. It is created after
    // Launch, and the ten frames after WIN leave time for the line to be logged before it goes.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
      if (line == "In-app review requested") askedAt.push_back(level);
    });
    JumpTo(level);
    Tap("WinButton");
    RunUntilBattleIs(STATE::WIN);
    game->RunFrames(10);
  }
  EXPECT_THAT(askedAt, testing::ElementsAre(3));
}

TEST_F(PanelsTest, TheArenaCanBeWonAndLostToo) {
  std::filesystem::create_directories(home.Path() / "config");
  // canonical resolves links and drops a trailing slash, so parent_path really leads out of the
  // assets folder. The settings must be in place before Launch starts the game.
  std::filesystem::copy_file(std::filesystem::canonical(Assets::PathOf("")).parent_path() / "examples/arena.json",
                             home.Path() / "config/services.json");
  for (const auto& [button, result] : {std::pair{"WinButton", STATE::WIN}, {"LoseButton", STATE::LOSE}}) {
    Launch();
    StartLevel();
    Tap(button);
    RunUntilBattleIs(result);
  }
}

TEST_F(PanelsTest, TheControlsChangeInMidFightAndALossCanBeForced) {
  Launch();
  game->Do("down 150 250");
  // Twelve moves, from 170 to 390, draw a stroke long enough to start the fight.
  for (int x = 170; x < 400; x += 20) game->Do(fmt::format("move {} 250", x));
  game->Do("up");
  RunUntilBattleIs(STATE::PLAY);
  Tap("DebugControlModeUI/DrawButton");
  EXPECT_FALSE(Shows("Size/JoyStick"));
  Tap("DebugControlModeUI/JoyStickButton");
  EXPECT_TRUE(Shows("Size/JoyStick"));
  Tap("LoseButton");
  RunUntilBattleIs(STATE::LOSE);
}

}  // namespace
}  // namespace App::DevTools
