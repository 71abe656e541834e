/*
 * Lays the whole show out on one timeline. Play passes a time from step to step: a step inserts
 * its tweens at the second it is given and returns the second at which it ends, from which the
 * next start is reckoned. Starting values such as a zero scale or an empty bar are set at once,
 * while the timeline is being built. Init has to come first, as it stores the root that the
 * lookups start from, and BringInCells has to run before FillWonCell, which takes its cell from
 * the row.
 */
#include "ui/battle/result/LevelWinStageIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "ui/battle/result/AreaSpriteUtil.h"
#include "ui/battle/result/Arrival.h"

namespace App::Layer::Game::UI {
namespace {

// Inside an area's wrap.
constexpr char kAreaIcon[] = "Icon";
// Inside a cell.
constexpr char kCellGroup[] = "wrap";
constexpr char kCellSlider[] = "wrap/slider";
constexpr char kCellKey[] = "wrap/Key";
constexpr char kCellBonus[] = "wrap/Bonus";
constexpr char kCellBoss[] = "wrap/IconAreaWrap";

constexpr float kShortPauseSec = 0.1f;
constexpr float kLongPauseSec = 0.2f;
constexpr float kGrowSec = 0.3f;
constexpr float kCellStaggerSec = 0.1f;
constexpr float kFillSec = 0.3f;
constexpr float kHopSec = 0.5f;
constexpr Arrival kLevelTextArrival{.height = 12, .moveSec = 0.4f, .fadeSec = 0.4f};
constexpr Arrival kCellArrival{.height = 30, .moveSec = 0.2f, .fadeSec = 0.1f};
constexpr Arrival kPinArrival{.height = 26, .moveSec = 0.5f, .fadeSec = 0.5f};

bool HasBoss(const LevelData& level) {
  return std::ranges::any_of(level.PlatformDataArray, [](const auto& platform) {
    return std::ranges::any_of(platform.Enemies, [](const auto& enemy) { return enemy.IsBoss; });
  });
}

// Shows at most one marker, and only on a level still ahead: a breakable bonus level goes before a
// boss. Levels that are not ahead get a full bar.
void DressCell(Node& cell, const LevelData& level, bool isAhead) {
  const auto show = [&cell](const char* path, bool visible) {
    if (Node* marker = cell.Find(path)) marker->SetActive(visible);
  };
  show(kCellKey, false);
  show(kCellBonus, isAhead && level.IsBonusLevelBreakable);
  show(kCellBoss, isAhead && !level.IsBonusLevelBreakable && HasBoss(level));
  if (Slider* fill = ObjectItem<Slider>(kCellSlider).Get(cell)) fill->SetValue(isAhead ? 0 : 1);
}

// The pin's anchor, `hop` of the way from the won level's cell to the next.
Vec2 PinAnchor(int wonIndex, int cellCount, float hop) {
  // For won cell 1 of 4, x goes from 0.375 through 0.5 to 0.625, while y rises from 0.5 to 1 and
  // falls back. With no cells the divisor is 1.
  return {(wonIndex + 0.5f + hop) / std::max(cellCount, 1), 0.5f + 0.5f * std::sin(kPi * hop)};
}

}  // namespace

void LevelWinStageIndex::Init(Node& root, StringSprites avatarSprites, StringSprites areaSprites) {
  _root = root;
  _avatarSprites = std::move(avatarSprites);
  _areaSprites = std::move(areaSprites);
  _levelTexts.Init(_levelsRoot.Require(root));
  _cellLayout.Require(root).DestroyChildrenNow();
}

float LevelWinStageIndex::Play(float delaySec, const AreaProgress& area, const std::string& avatarName) {
  // The old timeline would otherwise go on moving the same nodes beside the new one.
  KillAnimations();
  _se = Sequence::Create().SetLink(*_root);

  const float barEnd = GrowBar(delaySec);
  const float arrivals = PopAreaImages(barEnd + kShortPauseSec, area) + kLongPauseSec;
  // The three start together, and the fill waits for the slowest.
  const float arrived = std::max(
      {BringInLevelTexts(arrivals, area), BringInCells(arrivals, area), BringInPin(arrivals, area, avatarName)});

  const float fillStart = arrived + kLongPauseSec;
  const float fillEnd = FillWonCell(fillStart, area);
  _se.Insert(fillStart, _levelTexts.Flip());
  HopPin(fillEnd + kShortPauseSec, area);
  return fillEnd;
}

float LevelWinStageIndex::GrowBar(float startSec) {
  Node* bar = _bg.Get(_root);
  if (!bar) return startSec;
  _se.Insert(startSec, Tweens::Scale(bar->SetLocalScale({1, 0, 1}), Tweens::Axis::Y, 1, kGrowSec));
  return startSec + kGrowSec;
}

float LevelWinStageIndex::PopAreaImages(float startSec, const AreaProgress& area) {
  const auto pop = [&](Node* wrap, size_t index) {
    if (!wrap) return;
    wrap->SetLocalScale(0);
    if (area.levels.empty()) return;
    if (Image* icon = ObjectItem<Image>(kAreaIcon).Get(wrap)) {
      icon->sprite = AreaSpriteUtil::FindAreaSp(area.levels[index], _areaSprites);
    }
    _se.Insert(startSec, Tweens::Scale(*wrap, 1, kGrowSec));
  };
  pop(_currentAreaWrap.Get(_root), 0);
  // The entry after the last cell stands for the next area, so a list that is not empty needs one
  // more level than there are cells.
  pop(_nextAreaWrap.Get(_root), area.CellCount());
  return area.levels.empty() ? startSec : startSec + kGrowSec;
}

float LevelWinStageIndex::BringInLevelTexts(float startSec, const AreaProgress& area) {
  _levelTexts.SetLevel(area.currentLevel);
  for (RectTransform* group : _levelTexts.Groups()) {
    kLevelTextArrival.Insert(_se, startSec, group->GetNode().Get<CanvasGroup>());
  }
  return startSec + kLevelTextArrival.moveSec;
}

float LevelWinStageIndex::BringInCells(float startSec, const AreaProgress& area) {
  Node& row = _cellLayout.Require(_root);
  // Cells left from an earlier show would shift the child index by which FillWonCell finds the won
  // one.
  row.DestroyChildrenNow();
  float endSec = 0;
  for (int i = 0; i < area.CellCount(); ++i) {
    Node& cell = _cellRes.Require(_root).Clone(row);
    DressCell(cell, area.levels[i], area.levels[i].Level > area.currentLevel);
    // Each cell starts 0.1 s after the one before it, so the value kept last is the latest end.
    // With no cells the result is 0, which never wins in Play's maximum.
    endSec = kCellArrival.Insert(_se, startSec + kCellStaggerSec * i, ObjectItem<CanvasGroup>(kCellGroup).Get(cell));
  }
  return endSec;
}

float LevelWinStageIndex::BringInPin(float startSec, const AreaProgress& area, const std::string& avatarName) {
  if (Image* avatar = _objAvatarImg.Get(_root)) avatar->sprite = _avatarSprites.Get(avatarName);
  CanvasGroup* pin = _objPin.Get(_root);
  if (pin) RectTransform::Of(pin->GetNode()).SetAnchor(PinAnchor(area.WonIndex(), area.CellCount(), 0));
  return kPinArrival.Insert(_se, startSec, pin);
}

float LevelWinStageIndex::FillWonCell(float startSec, const AreaProgress& area) {
  // This 0 becomes Play's result for a win without a cell. HopPin returns early in that case too,
  // so the start time derived from it goes unused.
  if (area.WonIndex() >= area.CellCount()) return 0;
  if (Slider* fill = ObjectItem<Slider>(kCellSlider).Get(_cellLayout.Require(_root).Child(area.WonIndex()))) {
    // DressCell fills the bar of a level that is not ahead, which would leave the tween nothing to
    // fill.
    fill->SetValue(0);
    _se.Insert(startSec, Tweens::Value(*fill, 1, kFillSec));
  }
  return startSec + kFillSec;
}

void LevelWinStageIndex::HopPin(float startSec, const AreaProgress& area) {
  const CanvasGroup* pin = _objPin.Get(_root);
  const int from = area.WonIndex();
  const int cells = area.CellCount();
  if (!pin || from + 1 >= cells) return;
  const Ref rect = RectTransform::Of(pin->GetNode());
  // Captures by copy, since the hop runs after this call has returned.
  _se.Insert(startSec, Tweens::Float(0, 1, kHopSec, [=](float hop) { rect->SetAnchor(PinAnchor(from, cells, hop)); }));
}

}  // namespace App::Layer::Game::UI
