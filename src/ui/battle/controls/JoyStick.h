#pragma once

#include "actor/IJoyStick.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Game {

// The on-screen stick, read once in each fixed step. A finger takes it by coming down on, or sliding onto, anything
// below its node that takes hits. Its node needs PointerHooks.
class JoyStick : public ManagedMonoUpdaterWithUpdater, public Actor::IJoyStick {
 public:
  Vec2 Axis() const override { return _axis; }
  bool IsEnableUpdate() const { return !PermitIsEnableUpdate || PermitIsEnableUpdate(); }
  void SetActiveTutorial(bool isActive) { tutorial.Require(this).SetActive(isActive); }

  void ManagedFixedUpdate() override;

 private:
  void OnCreate() override;
  void OnEnable() override { _isPressing = false; }

  ObjectItem<RectTransform> thumb{"PadWrap/Pad/Thumb"};
  ObjectItem<RectTransform> pad{"PadWrap/Pad"};
  ObjectItem<Node> tutorial{"PadWrap/Tutorial"};

  Vec2 _axis{0};
  bool _isPressing = false;
};

}  // namespace App::Layer::Game::UI::Game
