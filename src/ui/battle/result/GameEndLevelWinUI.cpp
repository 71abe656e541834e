/*
 * Brings in the win ribbon and starts the strip of levels after it. Init has to come first, as it
 * gives the strip its node and sprites and sets the rays turning. Play ends the previous show and
 * then calls PlayAnimations, whose result is the strip's own timing. The rays have a tween apart
 * from _sequence, so ending a show does not stop them.
 */
#include "ui/battle/result/GameEndLevelWinUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SoundIF.h"
#include "ui/battle/result/Arrival.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kRaysTurnSec = 6;
constexpr float kBgFadeSec = 0.3f;
constexpr Arrival kRibbonArrival{.height = 96, .moveSec = 0.5f, .fadeSec = 0.4f};
constexpr float kStripDelaySec = 0.8f;
constexpr float kKeyWaitSec = 2.4f;  // time for the key to land

}  // namespace

void GameEndLevelWinUI::Init() {
  _levelWinStageIndex.Init(_stageIndexObj.Require(this), avatarSps, fieldIconSps);
  // Init may run again, and two endless turns on one node would add up.
  _bgSequence.Kill();
  if (Node* rays = _backBg.Get(this)) {
    // The turn is linear so that the speed does not change where one loop meets the next.
    _bgSequence =
        Tweens::LocalRotateBy(*rays, {0, 0, -360}, kRaysTurnSec).SetEase(EaseType::Linear).SetLoops(Tween::kForever);
  }
}

float GameEndLevelWinUI::Play(int currentLevel, std::span<const LevelData> styleBetweenLevelDataList,
                              const std::string& currentAvatarName, bool isBonusLevel) {
  KillAnimations();
  return PlayAnimations(currentLevel, styleBetweenLevelDataList, currentAvatarName, isBonusLevel);
}

float GameEndLevelWinUI::PlayAnimations(int currentLevel, std::span<const LevelData> styleBetweenLevelDataList,
                                        const std::string& currentAvatarName, bool isBonusLevel) {
  PlayRibbonIn(isBonusLevel);
  const AreaProgress area{styleBetweenLevelDataList, currentLevel};
  // A level that is not in the list counts as one with a key, and the order of the test keeps the
  // null pointer from being read.
  const bool waitsForKey = !area.WonLevel() || area.WonLevel()->IsKey;
  // The strip starts at 0.8 seconds, or at 0.8 + 2.4 = 3.2 when it waits.
  return _levelWinStageIndex.Play(kStripDelaySec + (waitsForKey ? kKeyWaitSec : 0), area, currentAvatarName);
}

void GameEndLevelWinUI::KillAnimations() {
  // Both the ribbon and the strip are stopped before a new show, or old and new tweens would drive
  // the same pieces.
  _sequence.Kill();
  _levelWinStageIndex.KillAnimations();
  SoundIF::PlaySE("7_clear");
}

void GameEndLevelWinUI::PlayRibbonIn(bool isBonusLevel) {
  if (Node* label = _normalLabel.Get(this)) label->SetActive(!isBonusLevel);
  if (Node* label = _bonusLabel.Get(this)) label->SetActive(isBonusLevel);

  _sequence = Sequence::Create().SetLink(*this);
  if (CanvasGroup* background = _bg.Get(this)) {
    background->alpha = 0;
    _sequence.Insert(0, Tweens::Fade(*background, 1, kBgFadeSec));
  }
  // A missing wrap is passed on as null, which Insert accepts. The wraps start together and arrive
  // at 0.5 seconds.
  for (const auto& wrap : _ribbonWraps) kRibbonArrival.Insert(_sequence, 0, wrap.Get(this));
}

}  // namespace App::Layer::Game::UI
