/*
 * Spawns the rising coin messages, stacking those that follow each other quickly, and writes the
 * kill and bonus counts into their texts.
 */
#include "ui/battle/screen/Counters.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {
namespace {

constexpr char kMessageText[] = "CoinArea/+Count";
constexpr float kChainGapSec = 1.3f;
constexpr float kRowHeight = 60;
constexpr float kRise = 18;
constexpr float kRiseSec = 1;
constexpr float kFadeInSec = 0.3f;
constexpr float kFadeOutSec = 0.23f;

}  // namespace

void CoinMessageChain::Shoot(LookupRoot root, int coinCount) {
  const float now = Time::Now();
  // The gap is measured from the previous shot, not from the chain's first: shots at 0, 1, 2 and 4
  // s take rows 0, 1, 2 and 0.
  shotCount = now - lastShotTime > kChainGapSec ? 0 : shotCount + 1;
  lastShotTime = now;

  Node& message = _objMessageRes.Require(root).Clone(_objMessageSecParent.Require(root));
  ObjectItem<Text>(kMessageText).Require(message).text = fmt::format("+{}", coinCount);
  // Row 2 rests at -120 and its message starts 18 lower, at -138.
  const float restY = -kRowHeight * shotCount;
  RectTransform& rect = RectTransform::Of(message).SetAnchoredY(restY - kRise);
  CanvasGroup& group = ObjectItem<CanvasGroup>().Require(message);
  group.alpha = 0;
  // A message lasts 1.23 s, less than the 1.3 s gap that ends a chain, so row 0 is free again when
  // the next chain starts.
  Sequence::Create()
      .Append(Tweens::AnchoredMoveY(rect, restY, kRiseSec))
      .Join(Tweens::Fade(group, 1, kFadeInSec))
      .Append(Tweens::Fade(group, 0, kFadeOutSec))
      .SetLink(message)
      .OnComplete([&message] { message.Destroy(); });
}

void KillLog::SetZakoCount(int count) { _objZakoCountText.Require(this).text = std::to_string(count); }

void KillLog::SetBossCount(int count) { _objBossCountText.Require(this).text = std::to_string(count); }

void BonusCount::SetBonusCount(int count, float max) {
  _objBonusCountText.Require(this).text = fmt::format("{} / {}", count, max);
}

}  // namespace App::Layer::Game::UI
