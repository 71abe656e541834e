/*
 * Writes the won level's number and the next one's, and builds the flip that swaps them.
 */
#include "ui/battle/result/LevelTexts.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kHalfFlipSec = 0.1f;

}  // namespace

void LevelTexts::SetLevel(int currentLevel) {
  // Level 8 gives "9", padded with two blanks, and "10". The long literals keep the largest int
  // from overflowing.
  std::string won = std::to_string(currentLevel + 1LL);
  const std::string next = std::to_string(currentLevel + 2LL);
  // Two blanks are about as wide as a digit, so both numbers take the same room.
  if (next.size() > won.size()) won += "  ";
  _currentLevelText.Require(_root).text = won;
  _nextLevelText.Require(_root).text = next;
}

Sequence LevelTexts::Flip() {
  Node& won = _currentLevelText.Require(_root).GetNode().SetLocalScale(1);
  // Flattened at once, not when the flip plays, so the next number stays unseen until the won one
  // has folded.
  Node& next = _nextLevelText.Require(_root).GetNode().SetLocalScale({1, 0, 1});
  return Sequence::Create()
      .Append(Tweens::Scale(won, Tweens::Axis::Y, 0, kHalfFlipSec))
      .Append(Tweens::Scale(next, Tweens::Axis::Y, 1, kHalfFlipSec));
}

std::array<RectTransform*, 2> LevelTexts::Groups() const {
  return {&_currentLevel.Require(_root), &_nextLevel.Require(_root)};
}

}  // namespace App::Layer::Game::UI
