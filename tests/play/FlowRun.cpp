/*
 * Turns the steps of a player into touches and waits on the real game. Nearly everything rests on
 * Until, which runs single frames until a condition holds, and on FindOffered, which looks for a
 * visible button that can be tapped. Press combines the two, and the longer walks are built from
 * Press, BeginFight and KnockOutOpponents. Fights are decided by moving the loser off the ground,
 * and the game does the rest.
 */
#include "play/FlowRun.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "ui/battle/controls/DrawLine.h"

using namespace App;
using namespace App::Layer::Game;

namespace {

constexpr int kPatienceFrames = 60 * Runtime::kFramesPerSecond;
constexpr Vec3 kOffAnyGround{12, 0, 0};
constexpr const char* kPad = "GameUI/FrontUI/Canvas/Size/DrawLine";
constexpr const char* kStick = "GameUI/FrontUI/Canvas/Size/JoyStick";

const Button* FindOffered(const std::string& ending) {
  for (const Button* button : Sight::Visible<Button>()) {
    // The slash in front of both makes whole names match: "Button" finds "Wrap/Button" but not
    // "Wrap/CloseButton". If several buttons fit, the first in the order of Visible is taken.
    if (('/' + button->GetNode().Path()).ends_with('/' + ending) && Sight::CanBeTapped(*button)) return button;
  }
  return nullptr;
}

void PutOverTheEdge(Component& fighter) { fighter.GetNode().SetPosition(fighter.GetNode().Position() + kOffAnyGround); }

}  // namespace

Json FlowRun::At(int level, Json members) {
  // Four stages make a cup, so level 5 is cup 1, stage 1. These two replace any such members
  // passed in.
  members["CupIndex"] = level / 4;
  members["StageIndex"] = level % 4;
  return members;
}

// Marks the listed prizes as completely filled, which leaves no gauge to show after a win. A prize
// missing from these lists could bring the gauge back.
Json FlowRun::WithoutGauge(Json members) {
  const auto filled = [](std::initializer_list<const char*> prizes) {
    Json list = Json::array();
    for (const char* key : prizes) list.push_back({{"key", key}, {"normalize", 1}});
    return list;
  };
  members["Percent_ActorBonusProgress"] = filled({"hero", "shark", "angel"});
  members["Percent_WeaponBonusProgress"] = filled({"thunder", "rainbow", "rocket", "serpent"});
  return members;
}

bool FlowRun::CanPress(const std::string& button) { return FindOffered(button) != nullptr; }

std::vector<std::string> FlowRun::Heard(const char* kind) {
  const Json events = Do("events");
  // An error fails the test but does not stop it, so each read of the journal also checks that the
  // game ran without errors.
  EXPECT_TRUE(events.at("errors").empty()) << events.at("errors");
  return events.at(kind);
}

int FlowRun::Until(const std::string& what, const std::function<bool()>& isDone) {
  int frames = 0;
  // The condition is checked before the first frame, so 0 means that it already held. It is
  // checked once more after the last allowed frame, before the throw.
  for (; !isDone(); ++frames) {
    if (frames == kPatienceFrames) {
      const Json state = Do("state");
      throw std::runtime_error(
          fmt::format("waited in vain for {} in {}, {}", what, state["logic"].dump(), state["battle"].dump()));
    }
    Run(1);
  }
  return frames;
}

int FlowRun::Until(Mode mode) {
  return Until(fmt::format("mode {}", static_cast<int>(mode)), [=] { return Layer().CurrentMode() == mode; });
}

int FlowRun::Until(STATE state) {
  return Until(fmt::format("state {}", static_cast<int>(state)), [=] { return Layer().Battle().State() == state; });
}

int FlowRun::UntilOffered(const std::string& button) {
  return Until(button, [&] { return CanPress(button); });
}

void FlowRun::Press(const std::string& button) {
  // One that is still sliding or popping in would leave the finger behind.
  std::optional<Vec2> center;
  Until(button, [&] {
    const Button* found = FindOffered(button);
    // Stores the new centre and hands back the one of the frame before. Two sightings in a row
    // must lie less than 2 apart: centres at 100, 90 and 89 lead to a press on the third. A button
    // that vanishes in between starts over.
    const auto before =
        std::exchange(center, found ? std::optional(found->GetRect().ScreenRect().Center()) : std::nullopt);
    return before && center && Length(*center - *before) < 2;
  });
  Input::PostTouchDown(*center);
  // Gives the game a frame with the finger down before it is lifted.
  Run(1);
  Do("up");
}

void FlowRun::Draw() {
  const Vec2 center =
      RectTransform::Of(Layer().GetNode().Require(kPad).Get<UI::DrawLine>()->Area().GetNode()).ScreenRect().Center();
  Do(fmt::format("down {} {}", center.x - 120, center.y));
  Do(fmt::format("move {} {}", center.x + 120, center.y));
  Do("up");
}

void FlowRun::BeginFight() {
  Until("home or a battle",
        [] { return Layer().CurrentMode() == Mode::Home || Layer().CurrentMode() == Mode::Battle; });
  if (Layer().CurrentMode() == Mode::Home) Press("StartButton");
  Until("the pad or the count-in", [] {
    return Layer().Battle().State() == STATE::PLAY_COUNTDOWN || Layer().Battle().IsPlayingStatus() || Shows(kPad);
  });
  // Only the waiting state needs a stroke. In a countdown or a running fight this is skipped, so
  // BeginFight may also be called when the fight has already begun.
  if (Layer().Battle().State() == STATE::PLAY_WAIT) Draw();
  Until(STATE::PLAY);
}

void FlowRun::KnockOutOpponents() {
  for (const NpcLiveInfo& info : Layer().World().NpcLiveInfos()) {
    // Opponents on later platforms stay, so a level with two platforms takes two rounds.
    if (info.isLive && info.IsEnemyOnPlatform(Layer().Battle().PlatformIndex())) PutOverTheEdge(*info.npc);
  }
  // The battle's state follows the fall only when a frame has run, and Win reads it right after
  // this.
  Run(1);
}

void FlowRun::Win() {
  // One round for each platform: MOVE_NEXT means that another one follows, and BeginFight then
  // waits until the fight there is on.
  do {
    BeginFight();
    KnockOutOpponents();
  } while (Layer().Battle().State() == STATE::MOVE_NEXT);
  Until(STATE::WIN);
}

void FlowRun::Lose() {
  BeginFight();
  PutOverTheEdge(Player());
  Until(STATE::LOSE);
}

void FlowRun::WinPlainly() {
  constexpr const char* kNewArea = "GameEndNewArea/Pop/Button";
  constexpr const char* kStopRoulette = "ButtonStop";
  Win();
  Until("the win's choice", [&] { return CanPress(kNewArea) || CanPress(kStopRoulette) || CanPress(kWinNoThanks); });
  // Both screens are optional, and the order is the one in which they come up. Pressing without
  // asking first would wait in vain for a screen that this win does not have.
  for (const char* onTheWay : {kNewArea, kStopRoulette}) {
    if (CanPress(onTheWay)) Press(onTheWay);
  }
  Press(kWinNoThanks);
}

void FlowRun::OpenShop(const std::string& button) {
  constexpr int kSlideInFrames = 35;
  Press(button);
  Run(kSlideInFrames);
}

void FlowRun::OpenChest(int index) {
  // The first chest's node has no number: index 0 is "Button" and index 2 is "Button (2)".
  Press(index == 0 ? "SelectList/Button" : fmt::format("SelectList/Button ({})", index));
}

void FlowRun::WatchAd() {
  UntilOffered("RewardedAd/Close");
  // Five seconds with the card open make the ad count as watched, and two frames are added as a
  // margin. CloseAdEarly skips this wait.
  Run(5 * Runtime::kFramesPerSecond + 2);
  Press("RewardedAd/Close");
}

void FlowRun::ExpectNotStuck() {
  const auto isFighting = [] { return Layer().Battle().IsPlayingStatus() && Layer().CurrentMode() == Mode::Battle; };
  Do("bot on");
  // Does not throw when time runs out, unlike Until, so that the bot is switched off and the check
  // below can print the state and the screen.
  for (int frame = 0; frame < kPatienceFrames && !isFighting(); ++frame) Do("frames 1");
  Do("bot off");
  // A failure here leaves only this function, and the calling test goes on.
  ASSERT_TRUE(isFighting()) << Do("state") << Do("ui");
  EXPECT_TRUE(Shows("GameWorld") && Shows(kStick));
  EXPECT_FALSE(Shows("HomeUI") || Shows("SkinSelectUI"));
}
