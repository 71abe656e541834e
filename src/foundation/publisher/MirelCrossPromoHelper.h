#pragma once

#include "foundation/Prelude.h"

namespace App {

// Shows and hides the publisher's cross-promotion tile.
class MirelCrossPromoHelper : public Component {
 public:
  void SetActivePromo(bool isActive);
  // From then on the tile is visible exactly while `target` is.
  void SetTrackingTarget(Ref<Node> target, bool applyNow);

  Ref<Node> canvas;

  auto Authored() { return std::tie(canvas); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Follow();

  Ref<Node> _trackingTarget;
};

namespace MirelCrossPromoHelperAccess {
// Looks for the root object "MirelCrossPromoHelper".
void Init();
// Null when the scene has none.
MirelCrossPromoHelper* Instance();
}  // namespace MirelCrossPromoHelperAccess

}  // namespace App
