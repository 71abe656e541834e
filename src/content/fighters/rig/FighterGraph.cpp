/*
 * Builds the fighter's animation graph on first request and hands every caller the same immutable
 * copy. Build adds the states first and the transitions after them, because AddInterruptibleState
 * walks the finished list of states. Transitions go in by priority: prize pose and dances, held
 * states, then the ready and fighting states with their gestures, and last the returns to idle.
 * The name tables drive both halves, so a row in kHeldStates brings its state, its way in and its
 * way out.
 */
#include "content/fighters/rig/Dances.h"
#include "content/fighters/rig/Graphs.h"
#include "content/fighters/rig/Moves.h"

namespace App::Content {
namespace {

using Test = AnimatorGraph::Condition::Test;

// Ready, in_game, level_up and throw_boomerang are also parameter names: the first two are
// booleans, the others triggers.
constexpr AnimId kIdle = "idle";
constexpr AnimId kWaiting = "waiting";
constexpr AnimId kReady = "ready";
constexpr AnimId kInGame = "in_game";
constexpr AnimId kLevelUp = "level_up";
constexpr AnimId kThrow = "throw_boomerang";
constexpr AnimId kPose = "pose";

constexpr AnimId kSpeed = "anim_speed";
constexpr AnimId kIsNpc = "is_npc";
constexpr AnimId kPosing = "pose_anim";
constexpr AnimId kPrizeDancing = "is_bonus_anim";
constexpr AnimId kPrizeDanceIndex = "bonus_anim_index";

constexpr float kFadeSeconds = 0.15f;
constexpr float kSnapSeconds = 0.06f;

struct NamedClip {
  AnimId name;
  Clip (*make)();
};

constexpr NamedClip kHeldStates[] = {
    {"taunt", Moves::Taunt},         {"down", Moves::Down},
    {"blown", Moves::Blown},         {"move_platform", Moves::Leap},
    {"to_bigger", Moves::Grow},      {"dance_02", Dances::FistPump},
    {"dance_04", Dances::Disco},     {"dance_IndianStep", Dances::CrossStep},
    {"dance_p1", Dances::StarJump},  {"dance_p2", Dances::HipSwing},
    {"dance_p3", Dances::Backflip},  {"dance_e1", Dances::BellyLaugh},
    {"dance_e2", Dances::Chicken},   {"dance_e3", Dances::Waggle},
    {"dance_e4", Dances::SquatKick},
};
// These names are blend weights, not states: all of the clips are motions of the one in_game
// state.
constexpr NamedClip kFightingPoses[] = {
    {"in_game_blend_rotate", Moves::Whirl},
    {"in_game_blend_spear", Moves::Thrust},
    {"in_game_blend_run", Moves::Run},
    {"in_game_blend_stop", Moves::Command},
    {"in_game_blend_double_sword", Moves::TwinBlades},
};
// A row's position is the value that bonus_anim_index must have, so reordering the rows changes
// which prize dance plays.
constexpr NamedClip kPrizeDances[] = {
    {"prize_0", Dances::Shuffle},
    {"prize_1", Dances::Twist},
    {"prize_2", Dances::Sway},
    {"prize_3", Dances::Clockwork},
};

void AddStates(AnimatorGraph& graph) {
  graph.AddState(kIdle, Moves::Idle());
  graph.AddState(kWaiting, Moves::Wait());
  graph.AddState(kReady, Moves::Ready());
  graph.AddState(kLevelUp, Moves::LevelUp());
  graph.AddState(kThrow, Moves::Throw());
  graph.AddState(kPose, Moves::ShowOff());
  for (const auto& [name, make] : kHeldStates) graph.AddState(name, make());
  for (const auto& [name, make] : kPrizeDances) graph.AddState(name, make());

  AnimatorGraph::State& fighting = graph.states.emplace_back(AnimatorGraph::State{kInGame});
  for (const auto& [weight, make] : kFightingPoses) fighting.motions.push_back({make(), weight});

  // Must follow the last added state, or that state would ignore anim_speed.
  for (AnimatorGraph::State& state : graph.states) state.speed = kSpeed;
  graph.defaults = {{kSpeed, 1}};
}

void AddPrizeTransitions(AnimatorGraph& graph) {
  graph.transitions.push_back({{}, kPose, {{kPosing}}});
  // Counts along with the table: prize_2 needs is_bonus_anim set, pose_anim clear and an index of
  // 2. The pose therefore wins when both are asked for.
  float index = 0;
  for (const NamedClip& dance : kPrizeDances) {
    graph.transitions.push_back({{},
                                 dance.name,
                                 {{kPrizeDancing}, {kPosing, Test::IsFalse}, {kPrizeDanceIndex, Test::Equals, index++}},
                                 kFadeSeconds});
  }
}

// `held` lasts while its boolean is set, but lets the gesture that a trigger starts play to its end.
void AddInterruptibleState(AnimatorGraph& graph, AnimId held, AnimId gesture) {
  graph.transitions.push_back({held, gesture, {{gesture, Test::Trigger}}, kSnapSeconds});
  for (const AnimatorGraph::State& from : graph.states) {
    // From the gesture itself the last flag makes the change wait for the clip's end; other states
    // give way at once. `held` is skipped so that it does not restart itself.
    if (from.name != held) graph.transitions.push_back({from.name, held, {{held}}, kFadeSeconds, from.name == gesture});
  }
}

// These come last, so that one state gives way to the next without idling in between.
void AddWaysBackToIdle(AnimatorGraph& graph) {
  const auto leaveWithout = [&](AnimId state, AnimId parameter) {
    graph.transitions.push_back({state, kIdle, {{parameter, Test::IsFalse}}, kFadeSeconds});
  };
  for (const NamedClip& held : kHeldStates) leaveWithout(held.name, held.name);
  for (const NamedClip& dance : kPrizeDances) leaveWithout(dance.name, kPrizeDancing);
  leaveWithout(kReady, kReady);
  leaveWithout(kInGame, kInGame);
  // A finished throw returns to in_game through AddInterruptibleState; this one cuts it short when
  // in_game is cleared.
  leaveWithout(kThrow, kInGame);
  leaveWithout(kPose, kPosing);
  leaveWithout(kWaiting, kIsNpc);
  // Needs no condition, as the flag holds it back until the clip is over. A set ready boolean has
  // its own, earlier transition.
  graph.transitions.push_back({kLevelUp, kIdle, {}, kFadeSeconds, true});
  graph.transitions.push_back({kIdle, kWaiting, {{kIsNpc}}, kFadeSeconds});
}

AnimatorGraph Build() {
  AnimatorGraph graph;
  AddStates(graph);
  AddPrizeTransitions(graph);
  for (const NamedClip& held : kHeldStates) graph.transitions.push_back({{}, held.name, {{held.name}}, kFadeSeconds});
  for (AnimId from : {kIdle, kLevelUp})
    graph.transitions.push_back({from, kLevelUp, {{kLevelUp, Test::Trigger}}, kSnapSeconds});
  AddInterruptibleState(graph, kReady, kLevelUp);
  AddInterruptibleState(graph, kInGame, kThrow);
  AddWaysBackToIdle(graph);
  return graph;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> FighterGraph() {
  static const auto kGraph = std::make_shared<const AnimatorGraph>(Build());
  return kGraph;
}

}  // namespace App::Content
