#pragma once

#include <optional>

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Keeps the choice that declines an offer invisible and unpressable for a moment each time it is shown.
// Its node needs a CanvasGroup.
class AdNoThanksAnimation : public ManagedMonoUpdater {
 public:
  void SetVisible(bool visible);
  void ManagedUpdate() override;

  // False: the wait runs only in the passes of an updater.
  bool AutoUpdateByEngine = true;
  float DelaySec = 2;

  auto Authored() { return std::tie(AutoUpdateByEngine, DelaySec); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void StepDelay();

  ObjectItem<CanvasGroup> _objCanvasGroup;
  std::optional<float> _waitedSec;
};

}  // namespace App::Layer::Game::UI
