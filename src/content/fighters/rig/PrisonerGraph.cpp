/*
 * Builds the prisoner's graph once, with a looping clip for each animation name of
 * PrisonGirlModelContainer. Build pairs clips and names by index and gives each state one
 * transition without a source state, asking for the boolean of the same name. There is no idle and
 * no way back, so clearing a boolean changes nothing by itself: a state lasts until another one is
 * asked for.
 */
#include "content/fighters/rig/Choreography.h"
#include "content/fighters/rig/Dances.h"
#include "content/fighters/rig/Graphs.h"
#include "effect/rescue/PrisonGirlModelContainer.h"

namespace App::Content {
namespace {

using Layer::Game::PrisonGirlModelContainer;

constexpr float kFadeSeconds = 0.15f;

Clip Tremble() {
  const Stance shiver =
      kRelaxed.Hips(0.012f, -0.05f).Chest(8, 0, 3).Head(-4, 7, 0).Hands(0.09f, 0.62f, 0.18f).Feet(0.05f).Eyes(1.15f);
  // Keeps the hips' 0.012 to the side, so the shaking goes on while the body ducks.
  const Stance wince = shiver.Hips(0.012f, -0.09f).Chest(16, 0, 3).Eyes(0.15f).Stretch(0.95f);
  return Cycle(1.35f, {shiver, shiver.Mirrored(), shiver, shiver.Mirrored(), shiver, shiver.Mirrored(), wince,
                       wince.Mirrored(), wince, wince.Mirrored()});
}

Clip RattleBars() {
  const Stance push =
      kRelaxed.Hips(0, -0.01f, 0.24f).Chest(10, 0, 0).Head(-14, 0, 0).Hands(0.17f, 0.6f, 0.19f).Feet(0.11f, 0, 0.2f);
  // The hands ride on the chest, so their z grows from 0.19 to 0.29 as it tips back, which keeps
  // the fists in about the same place.
  const Stance pull = push.Hips(0, -0.06f, 0.2f).Chest(-8, 0, 0).Head(4, 0, 0).Hands(0.17f, 0.6f, 0.29f);
  return Cycle(1.6f,
               {push, pull, push, pull, push, push.Head(-10, 30, 0), push.Head(-10, 0, 0), push.Head(-10, -30, 0)});
}

Clip LookForHelp() {
  const Stance peer = kRelaxed.Hips(0.05f, -0.02f)
                          .Tumble(0, 35, 0)
                          .Chest(18, 10, 0)
                          .Head(-6, 12, 0)
                          .RightHand(0.16f, 0.76f, 0.2f)
                          .LeftHand(0.26f, 0.4f, -0.12f)
                          .LeftFoot(0.08f, 0.08f, -0.12f)
                          .Eyes(1.15f);
  return EachSide(2.6f, {peer, peer.Head(6, 24, 0), kRelaxed.Hips(0, -0.05f).Head(12, 0, 0).Hands(0.03f, 0.5f, 0.17f)});
}

Clip JumpForJoy() {
  // Feet at 0.56 are 0.14 nearer the hips than at rest, as the hips rise by only 0.42, so the
  // knees bend.
  const Stance air = kCheering.Hips(0, 0.42f).Feet(0.13f, 0.56f, -0.13f).Wind(30);
  return Repeating(0.9f, {{0, kCrouched},
                          {0.14f, kCheering.Hips(0, 0.16f).Feet(0.06f, 0.16f)},
                          {0.4f, air},
                          {0.68f, kCheering.Hands(0.38f, 0.6f, 0)}});
}

Clip WaveOneHand() {
  const Stance out = kAkimbo.Chest(0, 0, 5).Head(-4, 0, 10).RightHand(0.39f, 0.64f, 0.06f).Feet(0.07f);
  return Cycle(0.55f, {out.Hips(0, -0.025f), out.Chest(0, 0, 10).RightHand(0.25f, 0.77f, 0.1f)});
}

Clip WaveBothHands() {
  const Stance wide = kCheering.Hips(0, -0.05f).Hands(0.4f, 0.58f, 0.05f).Stretch(0.97f);
  return EachSide(1.1f,
                  {wide, kCheering.Hips(0.02f, 0.07f).Head(-8, 0, -9).Hands(0.25f, 0.8f, 0.1f).Feet(0.06f, 0.07f)});
}

AnimatorGraph Build() {
  constexpr auto& kNames = PrisonGirlModelContainer::kAnimationStateNames;
  // The index is the only link to kNames, so the two orders must match; the assertion below
  // compares just the lengths.
  constexpr Clip (*kClips[])() = {Tremble,      RattleBars,       LookForHelp, JumpForJoy,   Dances::Twirl,
                                  Dances::Clap, Dances::HighKick, WaveOneHand, WaveBothHands};
  static_assert(std::size(kClips) == std::size(kNames));

  AnimatorGraph graph;
  for (size_t i = 0; i < std::size(kClips); ++i) {
    graph.AddState(kNames[i], kClips[i]());
    graph.transitions.push_back({{}, kNames[i], {{kNames[i]}}, kFadeSeconds});
  }
  return graph;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> PrisonerGraph() {
  static const auto kGraph = std::make_shared<const AnimatorGraph>(Build());
  return kGraph;
}

}  // namespace App::Content
