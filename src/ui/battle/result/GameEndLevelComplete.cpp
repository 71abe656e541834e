/*
 * Builds the banner's opening and closing. Both first check that every piece is there, because the
 * steps after that require them. The bars change only in height, and the words travel between
 * their two stored positions. PlayIn sets its starting state at the call, whereas PlayClose moves
 * on from what is showing and collapses everything at its end.
 */
#include "ui/battle/result/GameEndLevelComplete.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {
namespace {

constexpr Vec3 kHeightZero{1, 0, 1};
constexpr float kMoveSec = 0.3f;

}  // namespace

Sequence GameEndLevelComplete::PlayIn() {
  // Even the empty sequence is linked to this component, so callers can treat it like a full one.
  if (!HasAllPieces()) return Sequence::Create().SetLink(*this);
  _bg.Require(this).alpha = 0;
  Collapse();

  // The words stay flat until the bars have opened. This callback then puts them outside at full
  // size, just as their flight begins.
  const Sequence sequence = ScaleBars(1).AppendCallback([this] {
    for (const Word& word : _words)
      word.rect.Require(*this).SetAnchoredPosition(word.offScreen).GetNode().SetLocalScale(1);
  });
  for (const Word& word : _words) {
    // Inserted at a fixed time, not appended, so the words fly together from 0.3 to 0.6 seconds.
    sequence.Insert(kMoveSec,
                    Tweens::AnchoredMove(word.rect.Require(this), word.shown, kMoveSec).SetEase(EaseType::OutBack));
  }
  return sequence;
}

Sequence GameEndLevelComplete::PlayClose() {
  if (!HasAllPieces()) return Sequence::Create().SetLink(*this);
  const Sequence sequence = ScaleBars(0);
  for (const Word& word : _words)
    sequence.Insert(0, Tweens::AnchoredMove(word.rect.Require(this), word.offScreen, kMoveSec));
  return sequence.AppendCallback([this] { Collapse(); });
}

bool GameEndLevelComplete::HasAllPieces() const {
  return _bg.Get(this) && std::ranges::all_of(_bars, [this](const auto& bar) { return bar.Get(this); }) &&
         std::ranges::all_of(_words, [this](const Word& word) { return word.rect.Get(this); });
}

Sequence GameEndLevelComplete::ScaleBars(float height) {
  const Sequence sequence = Sequence::Create().SetLink(*this);
  // Each bar is inserted at 0, so they scale side by side and the sequence is 0.3 seconds long.
  for (const auto& bar : _bars) sequence.Insert(0, Tweens::Scale(bar.Require(this), Tweens::Axis::Y, height, kMoveSec));
  return sequence;
}

void GameEndLevelComplete::Collapse() {
  for (const auto& bar : _bars) bar.Require(this).SetLocalScale(kHeightZero);
  for (const Word& word : _words) word.rect.Require(this).GetNode().SetLocalScale(kHeightZero);
}

}  // namespace App::Layer::Game::UI
