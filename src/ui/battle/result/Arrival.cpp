/*
 * Lifts and hides a piece at once, then puts its fall and its fade on the caller's timeline with
 * the same start.
 */
#include "ui/battle/result/Arrival.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {

float Arrival::Insert(const Sequence& timeline, float startSec, CanvasGroup* piece) const {
  if (!piece) return 0;
  piece->alpha = 0;
  RectTransform& rect = RectTransform::Of(piece->GetNode()).SetAnchoredPosition({0, height});
  timeline.Insert(startSec, Tweens::AnchoredMoveY(rect, 0, moveSec)).Insert(startSec, Tweens::Fade(*piece, 1, fadeSec));
  // Only the move counts: from 0, a move of 0.5 and a fade of 0.4 return 0.5.
  return startSec + moveSec;
}

}  // namespace App::Layer::Game::UI
