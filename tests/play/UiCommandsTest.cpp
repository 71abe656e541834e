/*
 * Checks the driver's input commands on a scene of plain controls, without the game's own flow.
 * Each test creates its own Playtest, looks up a control through Commands::FindNode and compares
 * the control's state with the command's effect.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "playtest/Commands.h"

namespace {

using testing::HasSubstr;

TEST(UiCommands, TapGoesThroughHitTestingAndUiListsOnlyWhatShows) {
  Playtest game({.scene = "kit-forms"});
  game.RunFrames(1);
  const auto* toggle = Commands::FindNode("Toggle").Get<Engine::Toggle>();
  game.Do("tap Toggle/Label");
  EXPECT_FALSE(toggle->IsOn());
  // The sky lies behind other controls, so the command must refuse and name what is in the way.
  EXPECT_THAT(game.Answer("tap Canvas/Sky").dump(), HasSubstr("would take the tap"));
  EXPECT_TRUE(game.Answer("tap Row12").contains("error")) << "scrolled out of sight";

  const std::string shown = game.Do("ui").dump();
  EXPECT_THAT(shown, HasSubstr("Next/Button/Normal/Obj/Text"));
  EXPECT_THAT(shown, HasSubstr("\"Row 2\""));
  EXPECT_THAT(shown, testing::Not(testing::AnyOf(HasSubstr("Pressed"), HasSubstr("Row 12"))));
}

TEST(UiCommands, TheMonkeyPressesThingsForExactlyItsFramesAndLetsGo) {
  Playtest game({.scene = "kit-forms"});
  int clicks = 0;
  Commands::FindNode("Next").Get<Engine::Button>()->OnClick.Add([&] { ++clicks; });
  game.Do("monkey 2000");
  // No frame runs before the command, so the clock shows the monkey's frames alone.
  EXPECT_EQ(Engine::Time::FrameCount(), 2000);
  EXPECT_GT(clicks, 0);
  EXPECT_FALSE(Engine::Input::IsTouching());
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
