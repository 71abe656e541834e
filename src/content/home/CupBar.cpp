/*
 * Builds the cup's stage counter and the animation graph that drives it. BuildCupBar lays out a
 * title, a bar and one mark per stage, then gives the root an animator and the component whose
 * triggers and stage number steer the graph. The clips find their targets by path, so the node
 * names given during layout and the paths in the clips have to agree. A change of stage plays an
 * advancing clip that ticks off the stage just won, then rests in a looping waiting clip; beating
 * or skipping the boss has a clip of its own and leads back to stage 1.
 */
#include "content/home/CupBar.h"

#include "engine/anim/Animator.h"
#include "ui/home/StageCounters.h"

namespace App::Content {
namespace {

using Layer::Game::UI::Home::StageIndexNoneStateReset;
using Layer::Game::UI::Home::StageIndexUI;
using Test = AnimatorGraph::Condition::Test;

// Stages count from 1 here, as in the animator's parameter.
constexpr int kBossStage = 4;
constexpr float kBarWidth = 164;
constexpr float kBarX = -7;  // the coin counter reaches further in than the buttons opposite
// When a stamped tick has settled. Advancing() also starts the bar moving at this moment, so the
// tick lands first.
constexpr float kStampSec = 0.55f;

// Relative to the node with the animator, and built from the names that AddStageMark gives.
std::string PathOf(int stage, std::string_view part) { return fmt::format("Stage{}/{}", stage, part); }
// Maps the stages onto 0 to 1: stage 1 gives 0, stage 2 a third, the boss 1. Without the cast,
// whole-number division would give 0 for every stage before the boss.
float ProgressAt(int stage) { return static_cast<float>(stage - 1) / (kBossStage - 1); }

Ui AddDisc(Ui slot, std::string name, const Theme::Swatch& swatch) {
  // The group comes first, so that the clips fade it and not just the rim.
  const Ui disc = slot.Child(std::move(name)).Group().Round(Theme::kInk);
  disc.Child("Face").Inset(2.5f).Round(kWhite).Gradient(swatch.face, Mix(swatch.face, swatch.lip, 0.6f));
  // The group is returned, not the face, so a sign added by the caller fades along with the disc.
  return disc;
}

void AddStageMark(Ui root, int stage) {
  const bool isBoss = stage == kBossStage;
  // The marks use the same ProgressAt as the bar's slider, so the fill ends at the mark of the
  // current stage. Stage 1 lands at -0.5 * 164 - 7 = -89 and the boss at 75.
  const Ui slot = root.Child(fmt::format("Stage{}", stage), Anchor::kBottom,
                             {(ProgressAt(stage) - 0.5f) * kBarWidth + kBarX, 24}, Vec2{isBoss ? 44.f : 32.f});
  slot.Child("Now").Inset(-6).Round(Theme::kCoin).Hidden().Child("Halo").Inset(-10).Soft(Theme::kCoin.WithAlpha(0.7f));

  const Ui sign = AddDisc(slot, "Before", isBoss ? Theme::kRedSwatch : Theme::kWhiteSwatch).Child("Sign");
  if (isBoss) {
    sign.Inset(6).Picture("ui/skull");
  } else {
    sign.Label(std::to_string(stage), 18, Theme::kInkText);
  }
  // Lies in the same slot as "Before" and starts faded out; the clips swap the two by fading one
  // in and the other out.
  AddDisc(slot, "Check", Theme::kWhiteSwatch).Group(0).Child("Sign").Inset(5).Picture("ui/check");
}

// The stages before `stage` are ticked off.
Clip Standing(int stage, float seconds) {
  // A single key holds its value for the whole clip. Standing(3) ticks stages 1 and 2, and
  // Standing(1) adds no keys at all.
  Clip clip{.seconds = seconds};
  for (int won = 1; won < stage; ++won) {
    clip.Fade(PathOf(won, "Check"), {{0, 1}}).Fade(PathOf(won, "Before"), {{0, 0}});
  }
  return clip;
}

void Stamp(Clip& clip, int stage) {
  // The tick is fully visible at 0.4, and only then does the old disc begin to fade, so the slot
  // never looks empty. The clip passed in must last at least kStampSec.
  clip.Fade(PathOf(stage, "Check"), {{0.25f, 0}, {0.4f, 1}})
      .Grow(PathOf(stage, "Check"), {{0.25f, 2.4f}, {kStampSec, 1, EaseType::OutBack}})
      .Fade(PathOf(stage, "Before"), {{0.4f, 1}, {kStampSec, 0}});
}

Clip Waiting(int stage) {
  Clip clip = Standing(stage, 1.2f);
  clip.loop = true;
  // The pulse ends at the size it began with, 0.9, so the loop has no jump. Its last key matches
  // the clip's 1.2 seconds; change both together.
  return clip.Slide("Bar", {{0, ProgressAt(stage)}})
      .Show(PathOf(stage, "Now"), {{0, true}})
      .Grow(PathOf(stage, "Now"), {{0, 0.9f}, {0.6f, 1.05f}, {1.2f, 0.9f}});
}

Clip Advancing(int stage) {
  // Nothing comes before the first stage, so there is nothing to tick or slide. The short empty
  // clip just hands over to Waiting1.
  if (stage == 1) return {.seconds = 0.1f};
  // The stage just won is left out of Standing, because Stamp animates that one. For stage 3,
  // stage 1 is already ticked, stage 2 gets stamped, and the bar goes from a third to two thirds
  // between 0.55 and 1 second.
  Clip clip = Standing(stage - 1, 1);
  Stamp(clip, stage - 1);
  return clip.Slide("Bar", {{kStampSec, ProgressAt(stage - 1)}, {1, ProgressAt(stage)}});
}

Clip PassingBoss(bool killed) {
  Clip clip = Standing(kBossStage, 1.4f);
  clip.Slide("Bar", {{0, 1}});
  if (killed) {
    Stamp(clip, kBossStage);
    return clip.Grow(fmt::format("Stage{}", kBossStage), {{kStampSec, 1}, {0.75f, 1.35f}, {1, 1}});
  }
  // A skipped boss gets no tick: its disc drops by 30 and fades out on the way.
  return clip.Move(PathOf(kBossStage, "Before"), {{0.3f, kZero}, {0.9f, {0, -30, 0}, EaseType::InBack}})
      .Fade(PathOf(kBossStage, "Before"), {{0.6f, 1}, {0.9f, 0}});
}

StageIndexNoneStateReset EmptyBar() {
  StageIndexNoneStateReset reset{.slider = "Bar"};
  // Both lists run in stage order, so index 0 belongs to stage 1.
  for (int stage = 1; stage <= kBossStage; ++stage) {
    reset.beforeCheckMarks.push_back(PathOf(stage, "Before"));
    reset.checkMarks.push_back(PathOf(stage, "Check"));
  }
  return reset;
}

std::shared_ptr<const AnimatorGraph> MakeGraph() {
  const AnimatorGraph::Condition changed{StageIndexUI::OnAnyUpdateStageNum, Test::Trigger};
  const AnimatorGraph::Condition newStage{StageIndexUI::OnNewStageNum, Test::Trigger};
  auto graph = std::make_shared<AnimatorGraph>();
  graph->states.push_back({.name = "None", .onExit = EmptyBar()});

  // Each id serves twice, as the name of the state and as the trigger that leads to it. After
  // either clip the counter fades over to Waiting1, the start of the next cup.
  for (AnimId outcome : {StageIndexUI::BossKilled, StageIndexUI::BossSkipped}) {
    graph->AddState(outcome, PassingBoss(outcome == StageIndexUI::BossKilled));
    graph->transitions.push_back({.to = outcome, .when = {{outcome, Test::Trigger}, changed, newStage}});
    graph->transitions.push_back({.from = outcome, .to = "Waiting1", .fadeSeconds = 0.4f, .afterEnd = true});
  }
  for (int stage = 1; stage <= kBossStage; ++stage) {
    const AnimatorGraph::Condition isHere{StageIndexUI::StageNum1Start4End, Test::Equals, static_cast<float>(stage)};
    const AnimId advancing = fmt::format("Advancing{}", stage);
    const AnimId waiting = fmt::format("Waiting{}", stage);
    graph->AddState(advancing, Advancing(stage));
    graph->AddState(waiting, Waiting(stage));
    // Advancing needs both triggers as well as the matching number. The way out of "None" below
    // needs the number alone, so a counter shown for the first time goes straight to its waiting
    // clip with no stamp.
    graph->transitions.push_back({.to = advancing, .when = {isHere, changed, newStage}});
    graph->transitions.push_back({.from = advancing, .to = waiting, .afterEnd = true});
    graph->transitions.push_back({.from = "None", .to = waiting, .when = {isHere}});
  }
  // Another cup, but the same stage of it.
  graph->transitions.push_back({.to = "None", .when = {changed}});
  return graph;
}

}  // namespace

Ui AddLevelTitle(Ui parent, std::string name, float y, Vec2 size) {
  // Set small and shown enlarged, because the rules fix the size of the space between the word and the number.
  constexpr float kFontSize = 12, kLineHeight = 18;
  // For a box of {122, 46} the scale is 46 / 18, about 2.56: the label is laid out at about 48 by
  // 18 and its size 12 text appears at about 31. Dividing the size by the scale keeps the box on
  // screen as the caller asked.
  const float scale = size.y / kLineHeight;
  return parent.Child(std::move(name), Anchor::kTop, {0, y}, size / scale)
      .Scale(scale)
      .Label("", kFontSize, Theme::kTitleText);
}

void BuildCupBar(Ui root) {
  AddLevelTitle(root, "StageIndexText", -25, {122, 46}).Shift({kBarX, 0});
  MakeBar(root.Child("Bar", Anchor::kBottom, {kBarX, 24}, {kBarWidth, 14}), Theme::kGo);
  for (int stage = 1; stage <= kBossStage; ++stage) AddStageMark(root, stage);
  // The animator has to sit on the root, since the clip paths "Bar" and "Stage1/Check" start from
  // there.
  root.Add<Animator>().SetGraph(MakeGraph());
  root.Add<StageIndexUI>();
}

}  // namespace App::Content
