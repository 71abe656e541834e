/*
 * Plays the win screen as one long sequence. Init must run first to bind the level texts and make
 * an icon for each stage. SetUp fills in the pictures, starts the ribbon and has the helpers
 * append their parts, so the order of the calls is the order on screen: the strip slides in, the
 * stage is marked, the bar advances and the level text flips. The helpers set most starting poses
 * at once and leave only the movement to the sequence. When it completes, the next stage's marker
 * pulses until the following SetUp.
 */
#include "ui/battle/result/GameEndWinUI.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "ui/common/Turning.h"

namespace App::Layer::Game::UI {
namespace {

constexpr int kStagesPerCup = GameEndWinUI::kStages / 2;
// Counted from 0 within a cup, so the boss is its last stage.
constexpr int kBossStage = kStagesPerCup - 1;

constexpr float kBgDelayBossSec = 1.9f;  // time for the key to land
constexpr float kRaysDegreesPerStep = 0.3f;
constexpr float kStripStartX = 400;
constexpr float kStripXByCup[] = {-400, -1200};
constexpr float kStripFadeSec = 0.1f;
constexpr float kStripMoveSec = 0.3f;
constexpr float kSliderSec = 0.5f;
constexpr float kMarkerPulseScale = 1.1f;
constexpr float kMarkerPulseSec = 0.5f;

Tween SlideTo(RectTransform& rect, float x) {
  return Tweens::AnchoredMoveX(rect, x, kStripMoveSec).SetEase(EaseType::InOutQuart);
}

}  // namespace

void GameEndWinUI::Init() {
  _levelTexts.Init(_objRibbonRoot.Require(this));
  // Emptied so that a second Init does not leave icons of the first at the front of the list.
  _stageClearIcons.clear();
  for (int i = 0; i < kStages; ++i) {
    Node& root = OnStrip(kClearIconNames[i]);
    if (i % kStagesPerCup == kBossStage) {
      _stageClearIcons.push_back(std::make_unique<BossClearIcon>(root));
    } else {
      _stageClearIcons.push_back(std::make_unique<ZakoClearIcon>(root));
    }
  }
}

void GameEndWinUI::SetUp(int cupIndex, int stageIndex, const std::string& currentBossAvatarKey,
                         const std::string& nextBossAvatarKey, const std::string& currentCupIconKey,
                         const std::string& nextCupIconKey) {
  // The index picks icons, markers and bar values below, so it is brought into range before any
  // use.
  stageIndex = std::clamp(stageIndex, 0, kStages - 1);
  // The pulse loops for ever. It has to stop before AppendClearing sets the markers back to a
  // scale of 1.
  _beforeClearIconTween.Kill();
  _levelTexts.SetLevel(GlobalModel::GetTotalStageIndex(cupIndex, stageIndex));
  _objCurrentBossImage.Require(this).sprite = avatarSps.Get(currentBossAvatarKey);
  _objNextLevelBossImage.Require(this).sprite = avatarSps.Get(nextBossAvatarKey);
  _objCurrentCupImage.Require(this).sprite = fieldIconSps.Get(currentCupIconKey);
  _objNextCupImage.Require(this).sprite = fieldIconSps.Get(nextCupIconKey);

  const bool wasBoss = stageIndex > 0 && stageIndex % kBossStage == 0;
  const Sequence show = StartShow(wasBoss ? kBgDelayBossSec : kBgDelaySec);
  AppendStripIn(show, stageIndex);
  AppendClearing(show, stageIndex);
  AppendProgress(show, stageIndex);
  // Pulsing waits for the whole show, and is not part of the sequence because an endless loop
  // would never let it complete.
  show.Append(_levelTexts.Flip()).OnComplete([this, stageIndex] { PulseMarker(stageIndex + 1); });
}

void GameEndWinUI::AppendStripIn(const Sequence& show, int stageIndex) {
  CanvasGroup& strip = _objStageIndex.Require(this);
  strip.alpha = 0;
  RectTransform& stripRect = RectTransform::Of(strip.GetNode()).SetAnchoredX(kStripStartX);
  const auto groups = _levelTexts.Groups();
  // The groups are hidden below while the sequence is built and appear only when the strip's turn
  // comes. The list is captured by value, as the callback runs after this method has returned.
  show.AppendCallback([groups] {
        for (RectTransform* group : groups) group->GetNode().SetActive(true);
      })
      .Append(Tweens::Fade(strip, 1, kStripFadeSec))
      .Join(SlideTo(stripRect, kStripXByCup[stageIndex / kStagesPerCup]));

  // Every group starts at the height of the first.
  const Vec2 start{kStripStartX, groups.front()->AnchoredPosition().y};
  for (RectTransform* group : groups) {
    group->SetAnchoredPosition(start).GetNode().SetActive(false);
    // Joined to the strip's slide, so the texts and the strip travel together for 0.3 seconds.
    show.Join(SlideTo(*group, 0));
  }
}

void GameEndWinUI::AppendClearing(const Sequence& show, int stageIndex) {
  for (int i = 0; i < kStages; ++i) {
    IClearIcon& icon = *_stageClearIcons.at(i);
    // Stages before this one stand as cleared, this one and later ones as not. For index 2, icons
    // 0 and 1 are shown.
    i < stageIndex ? icon.Show() : icon.Hide();
    OnStrip(kMarkerNames[i]).SetLocalScale(1);
  }
  // Built after the loop, because ShowSequence sets the icon's starting pose right away and Hide
  // would undo it.
  show.Append(_stageClearIcons[stageIndex]->ShowSequence());
}

// After the boss, the bar runs to the cup's end and the strip moves on to the next cup.
void GameEndWinUI::AppendProgress(const Sequence& show, int stageIndex) {
  Slider& bar = _objSlider.Require(this);
  bar.SetValue(stageSliderNormalize[stageIndex]);
  // An earlier show may have moved the picture of the next cup, so it goes back to its start.
  RectTransform& nextCup = _objNextCupImageTrans.Require(this).SetAnchoredX(kNextCupImageX);

  // True for the first cup's boss only. The strip has no further cup to move to after the second.
  const bool endsCup = stageIndex == kBossStage;
  if (endsCup) {
    show.Append(Tweens::Value(bar, stageSliderCurrentEndNormalize, kSliderSec))
        .Append(SlideTo(RectTransform::Of(_objStageIndex.Require(this).GetNode()), kStripXByCup[1]));
  }
  // The last stage reads one place further too, so the table needs an entry beyond the kStages
  // stages.
  show.Append(Tweens::Value(bar, stageSliderNormalize[stageIndex + 1], kSliderSec));
  if (endsCup)
    show.Append(Tweens::AnchoredMoveX(nextCup, kNextCupImageAfterX, kSliderSec).SetEase(EaseType::InOutQuad));
}

void GameEndWinUI::PulseMarker(int stageIndex) {
  // After the last stage there is no marker left to pulse.
  if (stageIndex >= kStages) return;
  // The marker grows from 1 to 1.1 in half a second and shrinks back in another, one beat a
  // second. The tween is kept so that SetUp can stop it.
  _beforeClearIconTween = Tweens::Scale(OnStrip(kMarkerNames[stageIndex]), kMarkerPulseScale, kMarkerPulseSec)
                              .SetEase(EaseType::InOutCubic)
                              .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

// The turn goes by steps, not by time: at 50 steps a second it would be 15 degrees a second.
void GameEndWinUI::OnFixedUpdate() { TurnBy(_objRibbonBG.Require(this).GetNode(), {0, 0, kRaysDegreesPerStep}); }

Node& GameEndWinUI::OnStrip(const char* name) const { return _objStageIndex.Require(this).GetNode().Require(name); }

}  // namespace App::Layer::Game::UI
