/*
 * Turns key presses into calls on a caged prisoner, beside a small world with a player and one
 * boss. OnStart hides the editing nodes, initialises the models, the prison and the world, builds
 * the map, and places the actors on its grounds. From then on OnUpdate runs the base update and
 * searches a table that pairs each key with an action on the prison.
 */
#include "devtools/sandbox/GirlInPrisonSandBox.h"

#include "data/GlobalModel.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "kit/common/NodeChecker.h"
#include "layer/platform/PtPLevelBuilder.h"

namespace App::DevTools {
namespace {

using namespace Layer::Game;
using Actor::ActorParam;

constexpr const char* kEditingAidName = "disableOnPlay";

// One row of the key table. `withShift` has to equal the state of the left shift key exactly: 1
// alone starts a move to the high position, while shift and 1 put the cage there at once, and
// shift with Return does nothing. `girlFollowsCage` switches tracking on before `act` runs.
struct Command {
  bool withShift;
  const char* key;
  bool girlFollowsCage;
  std::function<void(GirlInPrison&)> act;
};

// The fear motion covers the time until the sequence makes her jump, 0.7 + 0.17 = 0.87 seconds
// after a start without delay. The table row asks for no tracking because the sequence turns it on
// itself.
void Escape(GirlInPrison& prison) {
  if (PrisonGirlModelContainer* girl = prison.GetGirlModelContainer()) girl->MotionFear(1);
  prison.DoBreakAndEscapeRandomSequence(0);
}

void Wave(GirlInPrison& prison) {
  if (PrisonGirlModelContainer* girl = prison.GetGirlModelContainer()) girl->MotionWave(1);
}

// ResetBreak restores only the parts inside the cage, so the height of the cage has to be set
// separately.
void Reset(GirlInPrison& prison) {
  prison.ResetBreak();
  prison.SetPrisonYToHigh();
}

// The first that matches is carried out.
const Command kCommands[] = {
    {true, "1", true, &GirlInPrison::SetPrisonYToHigh},
    {true, "2", true, &GirlInPrison::SetPrisonYToMid},
    {true, "3", true, &GirlInPrison::SetPrisonYToLow},
    {false, "Return", false, Escape},
    {false, "E", false, Wave},
    {false, "Backspace", true, Reset},
    {false, "B", true, &GirlInPrison::DoBreak},
    {false, "C", true, &GirlInPrison::ResetBreak},
    {false, "1", true, &GirlInPrison::DoMoveToHigh},
    {false, "2", true, &GirlInPrison::DoMoveToMid},
    {false, "3", true, &GirlInPrison::DoMoveToLow},
    {false, "R", false, &GirlInPrison::ReCreateGirlRandom},
};

ActorParam Player() {
  return {.isSwing = true,
          .swingCycle = {true, true, true, false},
          .swingMinSpeedNear = 1,
          .swingMinSpeedFar = 1,
          .swingPointLimitNear = 0.5f,
          .swingPointLimitFar = 1,
          .downHp = 5000,
          .power = 10,
          .critical_power = 10,
          .rot_speed = 5,
          .recover_speed = 5,
          .move_speed = 5,
          .rush_power = 10,
          .avatar_name = "stickman_blue",
          .weapon_avater_name_start = "sf_blue_start",
          .weapon_avater_name_end = "sf_blue_end",
          .weapon_avater_name_src = "sf_blue_src",
          .npc_isOverrideWeaponIndex = true,
          .npc_overrideWeaponIndex = 0,
          .inkCount = 30};
}

// Starts from Player's values, so a change there reaches the boss too, except for the skin, the
// boss flag and the size.
ActorParam Boss() {
  ActorParam boss = Player();
  boss.avatar_name = "stickman_red";
  boss.npc_isBoss = true;
  boss.sizeScale = Vec3{1.5f};
  return boss;
}

void HideEditingAids() {
  namespace Walk = VeskCollecting::Common::VeskCollecting_NodeChecker;
  Walk::run(Scenes::Root(), Walk::kAnyDepth, [](Node& node, Node*, int) {
    if (node.Name() == kEditingAidName) node.SetActive(false);
    return true;
  });
}

}  // namespace

void GirlInPrisonSandBox::OnStart() {
  HideEditingAids();
  GlobalModel::Init(/*totalPlayerLevelMode=*/true, abInt);
  girlInPrison->Init();
  ptPGameWorld->Init();
  const auto& grounds = PtPLevelBuilder::CreateMap(ptPGameWorld->Map(), mapGroundNames, {.BgInfo = BgInfo{mapBgName}});
  ptPGameWorld->ReCreateActors(Player(), {Boss()}, grounds);
  _updater.Add(ptPGameWorld);
  _updater.Add(girlInPrison);
}

void GirlInPrisonSandBox::OnUpdate() {
  // This override replaces the base update, which therefore has to be called by hand.
  ManagedUpdaterRoot::OnUpdate();
  const bool shift = Input::IsKeyHeld("Left Shift");
  for (const Command& command : kCommands) {
    if (command.withShift != shift || !Input::KeyPressed(command.key)) continue;
    // Comes before the action, so that she is already tied to the cage when it starts to move.
    if (command.girlFollowsCage) girlInPrison->SetGirlTrackPrison(true);
    return command.act(*girlInPrison);
  }
}

}  // namespace App::DevTools
