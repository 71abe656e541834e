/*
 * Builds a row of prize cards and deals them out with an animation. CreateCells replaces the
 * cards, and ShowAnimation fades in the frame, deals the cards one by one and brings in the
 * subtitle. When that sequence completes, SetComplete fixes the final look, the cards start to
 * pulse, and the caller's callback runs last.
 */
#include "ui/reward/select/SelectGetUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "ui/common/PrizeSpriteUtil.h"

namespace App::Layer::Game {
namespace {

constexpr float kFrameFadeSec = 0.5f;
constexpr float kCardDealSec = 0.3f;
constexpr float kCardStartScale = 0.7f;
constexpr float kSubTitleStartScale = 0.8f;

constexpr Vec3 kPulseScale{1.08f, 1.08f, 1};
constexpr float kPulseSwingSec = 1;
constexpr float kPulseRestSec = 0.2f;

Tween FadeIn(CanvasGroup& group, float seconds) { return Tweens::Fade(group, 1, seconds).SetEase(EaseType::OutExpo); }

Sequence GrowIn(CanvasGroup& group, float fromScale, float seconds) {
  return Sequence::Create()
      .Append(Tweens::Scale(group.GetNode().SetLocalScale(fromScale), 1, seconds).SetEase(EaseType::OutExpo))
      .Join(FadeIn(group, seconds));
}

}  // namespace

void SelectGetUI::CreateCells(const std::vector<Data::PrizeData>& prizes) {
  // The running sequences animate the old cards, so they must end before those are destroyed.
  KillAnimation();
  Node& row = _gird.Require(this);
  row.DestroyChildrenNow();
  _cells.clear();

  for (int index = 0; index < std::ssize(prizes); ++index) {
    const Ref<SelectGetUICell> cell = _cellResource.Require(this).Clone(row).Get<SelectGetUICell>();
    cell->GetNode().SetName(fmt::format("Cell{}", index));
    cell->SetSprite(
        UI::PrizeSpriteUtil::FindSprite(prizes[index], ActorStringSprites, WeaponStringSprites, coinSprites));
    // The index is captured by value, so the third card reports 2 long after the loop has ended.
    cell->Button().OnClick.Add([this, index] { OnClickCell(index); });
    _cells.push_back(cell);
  }
}

void SelectGetUI::ShowAnimation(Action onCompleteShow) {
  KillAnimation();
  _openSequence = Sequence::Create().SetLink(*this);
  for (const auto& group : _frameGroups) _openSequence.Insert(0, FadeIn(group.Require(this), kFrameFadeSec));
  for (const auto& cell : _cells) {
    // All are in the row from the start, so that each is dealt to its final place.
    cell->GetNode().SetActive(true);
    // Each card is appended after the previous one. With a frame fade of 0.5 seconds, three cards
    // start at 0.5, 0.8 and 1.1, and the subtitle follows from 1.4 to 1.9.
    _openSequence.Append(GrowIn(cell->CanvasGroup(), kCardStartScale, kCardDealSec));
  }
  _openSequence.Append(GrowIn(_objSubTitleCanvasGroup.Require(this), kSubTitleStartScale, kFrameFadeSec));
  _openSequence.OnComplete([this, onCompleteShow] {
    SetComplete(true);
    // The pulse has to wait until now, because it animates the same card scales as the deal.
    PlayCellAssertion();
    onCompleteShow();
  });
}

void SelectGetUI::SetComplete(bool complete) {
  const float amount = complete ? 1 : 0;
  for (const auto& group : _frameGroups) group.Require(this).alpha = amount;
  CanvasGroup& subTitle = _objSubTitleCanvasGroup.Require(this);
  subTitle.alpha = amount;
  subTitle.GetNode().SetLocalScale(amount);
  for (const auto& cell : _cells) cell->SetDealt(complete);
}

void SelectGetUI::PlayCellAssertion() {
  _cellAssertions = Sequence::Create();
  for (const auto& cell : _cells) {
    Node& card = cell->GetNode();
    // All cards pulse together: up to 1.08 in the first second, back to 1 in the next, then a rest
    // of 0.2, which makes 2.2 seconds a round. Ending at scale 1 lets the loop repeat without a
    // jump.
    _cellAssertions.Insert(0, Tweens::Scale(card, kPulseScale, kPulseSwingSec).SetEase(EaseType::OutSine))
        .Insert(kPulseSwingSec, Tweens::Scale(card, kOne, kPulseSwingSec).SetEase(EaseType::OutSine));
  }
  _cellAssertions.AppendInterval(kPulseRestSec).SetLoops(Tween::kForever).SetLink(*this);
}

void SelectGetUI::KillAnimation() {
  _openSequence.Kill();
  _cellAssertions.Kill();
}

}  // namespace App::Layer::Game
