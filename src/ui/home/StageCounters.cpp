/*
 * Writes the level number of a cup and stage, and for the arena also tells an animator which step
 * was taken. MoveTo keeps the previous and the present position, and SetAnimatorParam compares the
 * two to choose its triggers.
 */
#include "ui/home/StageCounters.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace App::Layer::Game::UI::Home {

bool StageCounter::MoveTo(int cupIndex, int stageIndex) {
  // Shifts even when nothing changed, so after a repeated position both are equal and OnEnable
  // fires no step trigger again.
  _last = std::exchange(_current, {cupIndex, stageIndex});
  if (_current == _last) return false;

  const int64_t levelNumber = int64_t{1} + GlobalModel::GetTotalStageIndex(cupIndex, stageIndex);
  _objText.Require(this).text = fmt::format("Level<size=10> </size>{0}", levelNumber);
  return true;
}

void PtpLevelIndex::ManagedUpdate() {
  if (AutoUpdate) SetCupInfo(GlobalModel::User().CupIndex, GlobalModel::User().StageIndex);
}

void StageIndexUI::SetCupInfo(int cupIndex, int stageIndex, bool killedBoss) {
  AutoUpdate = false;
  Show(cupIndex, stageIndex, killedBoss);
}

void StageIndexUI::ManagedUpdate() {
  if (AutoUpdate) Show(GlobalModel::User().CupIndex, GlobalModel::User().StageIndex, true);
}

void StageIndexUI::Show(int cupIndex, int stageIndex, bool killedBoss) {
  _killedBoss = killedBoss;
  if (MoveTo(cupIndex, stageIndex)) SetAnimatorParam();
}

void StageIndexUI::SetAnimatorParam() {
  Animator* animator = _objAnimator.Get(this);
  if (!animator) return;

  animator->SetInt(StageNum1Start4End, _current.stage + 1);
  if (_current != _last) animator->SetTrigger(OnAnyUpdateStageNum);
  // Going to another cup at the same stage fires only the trigger above.
  if (_current.stage != _last.stage) animator->SetTrigger(OnNewStageNum);
  // Returning to stage 0 from the boss stage counts as leaving a finished cup. The initial stage
  // of -1 is below every stage index, so the first position shown does not count.
  if (_current.stage == 0 && _last.stage >= GlobalModel::GetBossStageIndex()) {
    animator->SetTrigger(_killedBoss ? BossKilled : BossSkipped);
  }
}

void StageIndexNoneStateReset::operator()(Node& animatorNode) const {
  Log::Info("StageIndexNone");
  ObjectItem<Slider>(slider).Require(animatorNode).SetValue(0);

  // Both lists get the same scale and position, so the alpha alone decides which marks are seen.
  const auto resetMarks = [&](const std::vector<std::string>& paths, float alpha) {
    for (const std::string& path : paths) {
      RectTransform::Of(animatorNode.Require(path).SetLocalScale(1)).SetAnchoredPosition({0, 0});
      ObjectItem<CanvasGroup>(path).Require(animatorNode).alpha = alpha;
    }
  };
  resetMarks(beforeCheckMarks, 1);
  resetMarks(checkMarks, 0);
}

}  // namespace App::Layer::Game::UI::Home
