/*
 * Turns a held finger into a chain of pooled markers. A marker goes from free_list to use_list as
 * the stroke grows, to wait_list when it ends, and back to free_list once it has faded, so between
 * calls it sits in exactly one of the three. The pointer hooks only set a flag; each late pass
 * reads it and extends the stroke, leaves it or finishes it, then fades the released one.
 * ChangeMarkerNum has to fill the pool first, or nothing is drawn. The history copies are separate
 * clones and never enter the pool.
 */
#include "ui/battle/controls/DrawLine.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game::UI {
namespace {

// An area 1000 wide gives a spacing of 15.
constexpr float kSpacingShare = 3.f / 200;  // of the area's width
constexpr float kMinAreaPixels = 1;
constexpr int kJudgeGrades = 5;
constexpr float kHistoryAlpha = 0.3f;
constexpr Color kHistoryMarkerColor = Color::Bytes(0, 87, 255, 128);

void DestroyAll(DrawLine::Markers& markers) {
  for (const DrawLine::MARKER& marker : markers) marker.node->DestroyNow();
  markers.clear();
}

}  // namespace

void DrawLine::MARKER::SetAlpha(float alpha) const {
  if (group) group->alpha = alpha;
}

void DrawLine::OnCreate() {
  const auto setTaping = [this](bool taping) {
    // Presses made while the gate is shut are dropped, and the late pass clears the flag
    // meanwhile, so a finger held through it must come down again.
    if (IsGateOpen()) _isTapingMe = taping;
  };
  PointerHooks& hooks = ObjectItem<PointerHooks>().Require(this);
  hooks.OnDown.Add([=] { setTaping(true); });
  hooks.OnUp.Add([=] { setTaping(false); });
}

bool DrawLine::ChangeMarkerNum(int num) {
  if (!use_list.empty() || !wait_list.empty()) return false;
  // With the other two lists empty, free_list holds the whole pool, so no old marker survives the
  // change.
  DestroyAll(free_list);
  markerNum = num;
  for (int i = 0; i < num; ++i) free_list.push_back(CreateMarker());
  return true;
}

void DrawLine::ResetMarker() {
  // The stroke must reach wait_list before that list is emptied; the other way round it would be
  // left to fade.
  ExecUseToWait();
  ExecWaitToFree();
}

void DrawLine::SetActiveHistory(bool isActive) {
  for (const MARKER& copy : history_list) copy.node->SetActive(isActive);
}

void DrawLine::ClearCreatedHistoryMarkers() { DestroyAll(history_list); }

void DrawLine::ManagedLateUpdate() {
  if (!IsGateOpen()) {
    _isTapingMe = false;
    return;
  }
  if (const std::optional<TAP_POS> tap = GetTapData()) {
    // A finger outside the area pauses the stroke, which goes on when it returns. Only a missing
    // tap ends it.
    if (tap->b_in) ExtendStroke(tap->pos);
  } else if (!use_list.empty()) {
    FinishStroke();
  }
  UpdateWaitMarker();
}

std::optional<DrawLine::TAP_POS> DrawLine::GetTapData() const {
  if (!_isTapingMe || !Input::IsTouching()) return std::nullopt;
  const Vec2 position = Input::TouchPosition();
  const bool inside =
      std::ranges::any_of(Pointer::RaycastAll(position), [](Node* hit) { return hit->Get<DrawArea>(); });
  return inside ? TAP_POS{true, position} : TAP_POS{};
}

// A fast finger is followed in even steps, so that the weapon has no gaps.
void DrawLine::ExtendStroke(Vec2 tap) {
  // A new stroke cuts the old one's fade short and so has those markers to draw with.
  ExecWaitToFree();
  Area().Tutorial(false, 0);
  const float width = Area().GetWidtthScale();
  // A width near zero would make the spacing vanish and the count below explode.
  if (width < kMinAreaPixels) return;
  if (use_list.empty()) return AddMarker(tap);

  const Vec2 last{use_list.back().node->Position()};
  const float spacing = width * kSpacingShare;
  const float distance = Length(tap - last);
  if (distance < spacing) return;
  // With a spacing of 15, a distance of 50 gives 3 steps of about 16.7, and one of 29 gives a
  // single marker. The last step lands on the finger itself.
  const int count = distance > 2 * spacing ? static_cast<int>(distance / spacing) : 1;
  for (int i = 1; i <= count; ++i) AddMarker(Lerp(last, tap, static_cast<float>(i) / count));
}

void DrawLine::FinishStroke() {
  std::vector<Vec3> points;
  for (const MARKER& marker : use_list) points.push_back(Area().ConvertPosition(marker.node->Position()));
  // The points and the copies are taken while use_list still holds the stroke. Should a listener
  // then reset the line, ExecUseToWait finds nothing to move.
  CreateHistoryMarkers();
  OnCreatedPosList(points);
  ExecUseToWait();
  JudgeAct(Random::Range(0, kJudgeGrades));
}

void DrawLine::AddMarker(Vec2 pos) {
  // With the pool used up, the stroke's own oldest marker moves to the finger: out of 60, the 61st
  // is the first one again.
  Markers& source = free_list.empty() ? use_list : free_list;
  if (source.empty()) return;
  SoundIF::PlaySE("1_draw");

  MARKER marker = source.front();
  source.pop_front();
  marker.life_time = DEFAULT_MARKER_LIFE_TINE;
  marker.SetAlpha(1);
  marker.node->SetPosition({pos, 0}).SetActive(true);
  use_list.push_back(marker);
  OnAddedNewMarker();
}

DrawLine::MARKER DrawLine::CreateMarker() {
  Node& node = marker_src->Clone(GetNode()).SetActive(false);
  return {.node = node, .group = node.Get<CanvasGroup>()};
}

void DrawLine::CreateHistoryMarkers() {
  ClearCreatedHistoryMarkers();
  for (const MARKER& marker : use_list) {
    // The copies start inactive and stay so until SetActiveHistory shows them.
    const MARKER& copy = history_list.emplace_back(CreateMarker());
    copy.SetAlpha(kHistoryAlpha);
    if (Image* image = copy.node->Get<Image>()) image->color = kHistoryMarkerColor;
    copy.node->SetPosition(marker.node->Position()).SetSiblingIndex(0);
  }
}

// The markers of a stroke are released together, and so expire together.
void DrawLine::UpdateWaitMarker() {
  // 45 - 20 = 25 passes of fading. The quotient stays at 1 or above down to a life of 25, is 0.96
  // at 24, and reaches 0 on the 45th pass.
  constexpr float kFadePasses = DEFAULT_MARKER_LIFE_TINE - DEFAULT_MARKER_VISIBLE_DELAY_TIME;
  for (MARKER& marker : wait_list) marker.SetAlpha(Clamp01(--marker.life_time / kFadePasses));
  if (!wait_list.empty() && wait_list.front().life_time <= 0) ExecWaitToFree();
}

void DrawLine::ExecUseToWait() {
  if (use_list.empty()) return;
  // Emptied first, because the swap would otherwise hand the older stroke back to use_list.
  ExecWaitToFree();
  wait_list.swap(use_list);
}

void DrawLine::ExecWaitToFree() {
  for (const MARKER& marker : wait_list) {
    marker.node->SetActive(false);
    free_list.push_back(marker);
  }
  wait_list.clear();
}

}  // namespace App::Layer::Game::UI
