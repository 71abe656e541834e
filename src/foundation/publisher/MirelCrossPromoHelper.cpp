/*
 * Copies the visibility of a tracked node to the promotion canvas on each late update. The access
 * functions look the helper up once, in Init, and keep it for the run, so Instance gives null
 * before that.
 */
#include "foundation/publisher/MirelCrossPromoHelper.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace App {

void MirelCrossPromoHelper::SetActivePromo(bool isActive) {
  if (canvas) canvas->SetActive(isActive);
}

void MirelCrossPromoHelper::SetTrackingTarget(Ref<Node> target, bool applyNow) {
  _trackingTarget = std::move(target);
  if (applyNow) Follow();
}

void MirelCrossPromoHelper::OnCreate() {
  if (!canvas) Log::Error("プロモーションインスタンスが見つかりません。");
}

void MirelCrossPromoHelper::OnLateUpdate() {
  // Without a target the canvas is left as it is, so a state set through SetActivePromo lasts;
  // with one, it is overwritten here.
  if (_trackingTarget) Follow();
}

// A null target counts as hidden, so setting one with `applyNow` hides the tile.
void MirelCrossPromoHelper::Follow() { SetActivePromo(_trackingTarget && _trackingTarget->IsActiveInHierarchy()); }

void MirelCrossPromoHelperAccess::Init() {
  const Node* node = Scenes::Find("MirelCrossPromoHelper");
  PerRun<Ref<MirelCrossPromoHelper>>() = node ? node->Get<MirelCrossPromoHelper>() : nullptr;
}

MirelCrossPromoHelper* MirelCrossPromoHelperAccess::Instance() { return PerRun<Ref<MirelCrossPromoHelper>>(); }

}  // namespace App
