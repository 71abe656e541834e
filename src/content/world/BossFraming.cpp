/*
 * Moves a view's camera and widens its lens in proportion to the size and nearness of the biggest
 * active boss close by.
 */
#include "content/world/BossFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "layer/world/BattleWorld.h"

namespace App::Content {
namespace {

constexpr float kCloseUpDistance = 2.3f;
constexpr float kFarDistance = 4.5f;

}  // namespace

void BossFraming::OnLateUpdate() {
  const float extra = ExtraSize();
  GetNode().SetLocalPosition(restPosition + allowance.shift * extra);
  float& fieldOfView = GetNode().Get<Camera>()->fieldOfView;
  // Scales the tangent, not the angle, so the picture itself grows by the given share: 50 degrees
  // widened by 0.55 becomes about 72.
  const float halfHeight = std::tan(fieldOfView / 2 * kDegToRad) * (1 + allowance.widening * extra);
  fieldOfView = 2 * std::atan(halfHeight) * kRadToDeg;
}

float BossFraming::ExtraSize() const {
  const Node& view = *GetNode().Parent();
  float extra = 0;
  for (const Layer::Game::Actor::NPCController* npc : view.GetInParents<Layer::Game::BattleWorld>()->Actors().npcs) {
    if (!npc || !npc->isBoss || !npc->GetNode().IsActiveInHierarchy()) continue;
    const Node& boss = npc->GetNode();
    // 0 at 4.5 away and 1 at 2.3: a boss of scale 2 at 3.4 gives 0.5.
    const float nearness = InverseLerp(kFarDistance, kCloseUpDistance, Distance(view.Position(), boss.Position()));
    extra = std::max(extra, nearness * (boss.LocalScale().y - 1));
  }
  return extra;
}

}  // namespace App::Content
