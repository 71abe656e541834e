#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/battle/controls/DrawArea.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Lays a chain of markers along the finger's path, once in each late pass, and hands the chain over when the finger
// lifts. The pool of markers is the ink: drawing past it eats the stroke's beginning. Its node needs PointerHooks.
class DrawLine : public ManagedMonoUpdater {
 public:
  // In late passes: how long a released stroke lasts, and how much of that it stays opaque.
  static constexpr int DEFAULT_MARKER_LIFE_TINE = 45;
  static constexpr int DEFAULT_MARKER_VISIBLE_DELAY_TIME = 20;
  static constexpr int kDefaultInk = 60;

  struct MARKER {
    int life_time = 0;
    Ref<Node> node;
    Ref<CanvasGroup> group;  // may be missing

    void SetAlpha(float alpha) const;
  };
  using Markers = std::deque<MARKER>;

  // Refused while a stroke is being drawn or is fading.
  bool ChangeMarkerNum(int num);
  // Drops the stroke and what is fading, without any event.
  void ResetMarker();
  void SetActiveHistory(bool isActive);
  void ClearCreatedHistoryMarkers();

  bool IsTapingMe() const { return _isTapingMe; }
  DrawArea& Area() const { return drawArea.Require(draw_area); }
  // The stroke that is being drawn, or else the one that is fading; oldest marker first.
  const Markers& ShownMarkers() const { return use_list.empty() ? wait_list : use_list; }
  const Markers& HistoryMarkers() const { return history_list; }

  void ManagedLateUpdate() override;

  Ref<Node> marker_src;  // an image with a canvas group
  Ref<Node> draw_area;

  Action OnAddedNewMarker;
  // Once for each finished stroke, in this order. Listeners may hide and reset the line.
  Event<const std::vector<Vec3>&> OnCreatedPosList;
  Event<int> JudgeAct;
  // Nothing is sampled and nothing fades while it answers false. Unset means open.
  Callback<bool()> IsEnableInputUpdate;

  auto Authored() { return std::tie(marker_src, draw_area); }

 private:
  struct TAP_POS {
    bool b_in = false;
    Vec2 pos{0};
  };

  void OnCreate() override;
  void OnDisable() override { _isTapingMe = false; }

  bool IsGateOpen() const { return !IsEnableInputUpdate || IsEnableInputUpdate(); }
  std::optional<TAP_POS> GetTapData() const;
  void ExtendStroke(Vec2 tap);
  void FinishStroke();
  void AddMarker(Vec2 pos);
  MARKER CreateMarker();
  void CreateHistoryMarkers();
  void UpdateWaitMarker();
  void ExecUseToWait();
  void ExecWaitToFree();

  ObjectItem<DrawArea> drawArea;
  int markerNum = kDefaultInk;
  Markers use_list;
  Markers free_list;
  Markers wait_list;
  Markers history_list;  // faint copies of the last stroke, outside the pool
  bool _isTapingMe = false;
};

}  // namespace App::Layer::Game::UI
