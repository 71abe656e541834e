// The ribbons that drop in over a result, the arena's strip of stages, and the level-complete banner.
#include <algorithm>

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "content/kit/Icons.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/result/GameEndLevelComplete.h"
#include "ui/battle/result/GameEndWinUI.h"

namespace App::Content {
namespace {

using Rules::GameEndWinUI;

// The rules move these ribbons within a small frame, which is enlarged to fill the screen's width.
constexpr float kFrameScale = 1.42f;
// In the frame's own units: enlarged by 1.42 it becomes about 909 wide.
constexpr Vec2 kRibbonSize{640, 130};

// Along the strip. Each cup has its picture, then three stages and a boss.
constexpr float kFirstCupX = 114;
// Chosen so that the second group of stages begins at kNextCupImageAfterX, where the next cup
// comes to rest.
constexpr float kCupPitch = GameEndWinUI::kNextCupImageAfterX - kFirstCupX;
// Distances from the group's cup. The last step is 116 instead of 104 because the boss's marker is
// 100 wide and the others are 68.
constexpr float kStageOffsets[] = {122, 226, 330, 446};
constexpr float kBarLength = 1400;

// Stage 3 is the first cup's boss, at 114 + 446 = 560. Stage 4 opens the next group, one pitch
// further on, at the offset of 122 again.
constexpr float StageX(int stage) {
  const int cup = stage / 4;
  return kFirstCupX + kCupPitch * static_cast<float>(cup) + kStageOffsets[stage % 4];
}
// Turns a place on the strip into the bar's value, with 0 at the first cup. The first boss at 560
// gives 446 / 1400, about 0.32. Nothing is clamped, so a place beyond the bar gives more than 1.
constexpr float BarValueAt(float x) { return (x - kFirstCupX) / kBarLength; }

// The shade hangs on the screen and not in the frame, so it isn't enlarged with the ribbon, and it
// is added first so that it lies behind.
Ui AddRibbonFrame(Ui screen, Color shade) {
  MakeResultShade(screen.Child("BG"), shade);
  return screen.Child("Ribbon", Vec2{0}).Scale(kFrameScale);
}

Ui AddOnStrip(Ui strip, std::string name, float x, float side) {
  return strip.Child(std::move(name), Anchor::kCenter, {x, 0}, Vec2{side});
}

// The marker and its tick are siblings in the same place, named from the rule's own tables, so the
// tick can be shown or moved by itself. The tick is added later and lies on top.
void AddOrdinaryStage(Ui strip, int stage) {
  const Ui marker = AddOnStrip(strip, GameEndWinUI::kMarkerNames[stage], StageX(stage), 68).Picture("battle/medal");
  marker.Child("Icon").Inset(12).Shift({0, 1}).Picture("battle/foe");
  const Ui wrap = AddOnStrip(strip, GameEndWinUI::kClearIconNames[stage], StageX(stage), 72).Child("wrap");
  wrap.Child("Eff").Group().Picture("battle/ring", Theme::kGo);
  wrap.Child("Icon").Picture("battle/cleared");
}

void AddBossStage(Ui strip, int stage) {
  const Ui marker = AddOnStrip(strip, GameEndWinUI::kMarkerNames[stage], StageX(stage), 100);
  // The boss stands out of its frame, or it would be too small to tell.
  MakeMedal(marker.Child("wrap")).At("Icon").Span({-0.1f, 0.04f}, {1.1f, 1.24f});
  const Ui cross = AddOnStrip(strip, GameEndWinUI::kClearIconNames[stage], StageX(stage), 100).Child("wrap");
  const auto addStroke = [&](std::string name, Vec2 start, float degrees) {
    cross.Child(std::move(name), Anchor::kCenter, start, {136, 32})
        .Pivot(Anchor::kLeft)
        .Rotate(degrees)
        .Backdrop("battle/slash");
  };
  // Each stroke turns about its left end. From {-48, 48} a length of 136 at -45 degrees ends near
  // {48, -48}, and the other mirrors it, so they cross in the middle of the marker.
  addStroke("batsu", {-48, 48}, -45);
  addStroke("batsu1", {48, 48}, -135);
}

// The next cup's picture rides the strip off the screen's edge before it slides to the head of its own stages: its
// contents wait at the edge instead, so that the player sees where the bar is going.
class WaitsAtTheEdge : public Component {
 public:
  // Where the part lies when the cup is well inside the screen. The shift is always added to this,
  // never to the current place, so it can't build up from frame to frame.
  Vec2 restPosition{0};
  float cupHalfWidth = 0;

  auto Authored() { return std::tie(restPosition, cupHalfWidth); }

 private:
  static constexpr float kMargin = 6;

  // Moves the part, not the cup, so the rule can go on sliding the cup itself. The late update
  // lets it work from where the cup has got to in this frame.
  void OnLateUpdate() override {
    RectTransform& rect = RectTransform::Of(GetNode());
    const Node& cup = *GetNode().Parent();
    const float scale = cup.WorldScale().x;
    float shift = 0;
    // Without a scale or a width there is nothing to divide by or clamp to, so the part simply
    // rests.
    if (scale > 0 && Screen::Width() > 0) {
      const float reach = (cupHalfWidth + kMargin) * scale;
      const float x = cup.Position().x;
      // At scale 2 the reach is (56 + 6) * 2 = 124. On a screen 1000 wide a cup at 1100 is held at
      // 876, a shift of -224, or -112 in the cup's units. The inner max keeps the upper bound from
      // falling below the lower one on a very narrow screen, which std::clamp doesn't allow.
      shift = (std::clamp(x, reach, std::max(reach, Screen::Width() - reach)) - x) / scale;
    }
    rect.SetAnchoredPosition(restPosition + Vec2{shift, 0});
  }
};

void AddCup(Ui strip, std::string name, float x, bool waitsAtTheEdge = false) {
  constexpr float kSide = 112;
  const Ui cup = AddOnStrip(strip, std::move(name), x, kSide);
  MakeMedal(cup.Child("wrap"));
  cup.Child("Trophy", Anchor::kBottomRight, {-16, 14}, Vec2{48}).Picture("battle/trophy");
  if (!waitsAtTheEdge) return;
  // Runs after both parts exist, since each one's present place is stored as its resting place.
  // The component goes on the parts because it takes its parent to be the cup.
  for (Node* part : cup.GetNode().Children()) {
    auto& waits = part->Add<WaitsAtTheEdge>();
    waits.restPosition = RectTransform::Of(*part).AnchoredPosition();
    waits.cupHalfWidth = kSide / 2;
  }
}

void MakeStageStrip(Ui strip, GameEndWinUI& rule) {
  // The bar starts at the first cup and grows to the right from its left end, which is what makes
  // BarValueAt hold. It goes in first, so that markers and cups lie on it.
  MakeBar(strip.Group().Child("Slider", Anchor::kCenter, {kFirstCupX, 0}, {kBarLength, 28}).Pivot(Anchor::kLeft),
          Theme::kGo);
  for (int stage = 0; stage < GameEndWinUI::kStages; ++stage) {
    // Every fourth stage is a boss: 3, 7 and so on, matching the four offsets of a group.
    stage % 4 == 3 ? AddBossStage(strip, stage) : AddOrdinaryStage(strip, stage);
    // The rule gets its bar values from the same StageX that places the markers, so the bar's end
    // meets them.
    rule.stageSliderNormalize[stage] = BarValueAt(StageX(stage));
  }
  // The bar's value at the place where the next cup is built, before it slides to its stages.
  rule.stageSliderCurrentEndNormalize = BarValueAt(GameEndWinUI::kNextCupImageX);
  AddCup(strip, "CupImage", kFirstCupX);
  AddCup(strip, "CupImage (1)", GameEndWinUI::kNextCupImageX, true);
  // Marks the far end of the bar, at x = 1514, where the value is 1.
  AddOnStrip(strip, "Beyond", kFirstCupX + kBarLength, 100).Picture("battle/medal").Child("Mark").Label("?", 56);
}

}  // namespace

Ui AddArenaWinRibbon(Ui size) {
  const Ui screen = size.Child("GameEndWin").Hidden();
  auto& rule = screen.Add<GameEndWinUI>();
  rule.avatarSps = ActorIcons();
  rule.fieldIconSps = MapIcons();

  const Ui frame = AddRibbonFrame(screen, kVictoryShade);
  frame.Child("BG", Vec2{760}).Picture("ui/sunburst", kRayLight);
  // Undoes the frame's enlargement, so the confetti keeps its normal size while its place still
  // scales with the frame.
  MakeConfetti(frame.Child("Confetti", Anchor::kCenter, {0, 430}, {0, 0}).Scale(1 / kFrameScale));
  MakeTwinkles(MakeRibbon(frame.Child("Ribbon", kRibbonSize), Theme::kGoldSwatch, "VICTORY!").Child("Twinkles"));
  MakeStageStrip(frame.Child("StageIndex", Anchor::kCenter, {0, 268}, {0, 0}), rule);
  // Given in the frame's units, so 44 appears as about 62.
  AddLevelNumbers(frame, 182, 44);
  return screen;
}

void AddLoseRibbon(Ui size) {
  const Ui frame =
      AddRibbonFrame(size.Child("GameEndLose").With<Rules::GameEndLoseUI>().Hidden(), Theme::kNight.WithAlpha(0.85f));
  frame.Child("BG", {760, 330}).Soft(Theme::kNight.WithAlpha(0.45f));
  const Ui ribbon = MakeRibbon(frame.Child("Ribbon", kRibbonSize), Theme::kRedSwatch, "DEFEAT");
  ribbon.Child("Skull", Anchor::kTop, {0, 26}, Vec2{92}).Picture("ui/skull");
}

void AddLevelCompleteBanner(Ui size) {
  constexpr float kTilt = 4;  // the slope along which the words fly
  const Ui banner = size.Child("GameEndLevelComplete").With<Rules::GameEndLevelComplete>().Hidden();
  MakeResultShade(banner.Child("BG"), Theme::kInk).Group(0);
  const Ui front = banner.Child("front", Anchor::kCenter, {0, 340}, {0, 0}).Scale(1.35f);
  // The same tilt and centre as the band after it but 34 taller, so 17 of it shows above and below
  // as a border.
  front.Child("BG1", Anchor::kCenter, {0, 48}, {1200, 290}).Rotate(kTilt).Backdrop("battle/band", Theme::kCoin);
  front.Child("BG2", Anchor::kCenter, {0, 48}, {1200, 256})
      .Rotate(kTilt)
      .Backdrop("battle/band", Theme::kPlayer)
      .Gradient(kWhite, Color::Hex(0xb4c4ff));

  // Called for the shadow first, so the outlined words lie on top. Both pairs are built in the
  // same place and end in "1" and "2", which lets each word fly with its shadow as a separate
  // node.
  const auto addWords = [&](const std::string& prefix, const Theme::TextStyle& style) {
    front.Child(prefix + "1", {640, 130}).Rotate(kTilt).Label("LEVEL", 84, style);
    front.Child(prefix + "2", {720, 150}).Rotate(kTilt).Label("COMPLETE!", 100, style);
  };
  addWords("TextShadow", Theme::kInkText.Colored(Theme::kInk.WithAlpha(0.3f)));
  addWords("Text", Theme::kOutlinedText);
}

}  // namespace App::Content
