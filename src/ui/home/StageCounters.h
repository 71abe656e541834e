// The home screen's "Level N": a plain text in the platform mode, and with the cup's four stages in the arena.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalModel.h"
#include "engine/anim/AnimatorGraph.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Home {

class StageCounter : public ManagedMonoUpdater {
 public:
  // Follow the saved progress in every pass.
  bool AutoUpdate = true;

 protected:
  explicit StageCounter(std::string textPath) : _objText(std::move(textPath)) {}

  // True when the position differs from the one before. The first always does.
  bool MoveTo(int cupIndex, int stageIndex);

  GlobalModel::CupAndStage _last{-1, -1};
  GlobalModel::CupAndStage _current{-1, -1};

 private:
  ObjectItem<Text> _objText;
};

class PtpLevelIndex : public StageCounter {
 public:
  PtpLevelIndex() : StageCounter("") {}

  void SetCupInfo(int cupIndex, int stageIndex) { MoveTo(cupIndex, stageIndex); }
  void ManagedUpdate() override;
};

// Drives the animator on its own node, when there is one.
class StageIndexUI : public StageCounter {
 public:
  // The stage within the cup, from 1.
  static constexpr AnimId StageNum1Start4End{"StageNum1Start4End"};
  // Triggers.
  static constexpr AnimId OnAnyUpdateStageNum{"OnAnyUpdateStageNum"};
  static constexpr AnimId OnNewStageNum{"OnNewStageNum"};
  static constexpr AnimId BossKilled{"BossKilled"};
  static constexpr AnimId BossSkipped{"BossSkipped"};

  StageIndexUI() : StageCounter("StageIndexText") {}

  // Shows a chosen position, and stops following the save.
  void SetCupInfo(int cupIndex, int stageIndex, bool killedBoss);
  void ManagedUpdate() override;

 private:
  void OnEnable() override { SetAnimatorParam(); }
  void Show(int cupIndex, int stageIndex, bool killedBoss);
  void SetAnimatorParam();

  ObjectItem<Animator> _objAnimator;
  bool _killedBoss = false;
};

// The exit hook of the animator's empty state: puts the cup's bar back to no stage won. Paths start at the animator.
struct StageIndexNoneStateReset {
  void operator()(Node& animatorNode) const;

  std::string slider;
  // What stands in a stage's place before it is won, and after. Each has a CanvasGroup.
  std::vector<std::string> beforeCheckMarks;
  std::vector<std::string> checkMarks;
};

}  // namespace App::Layer::Game::UI::Home
