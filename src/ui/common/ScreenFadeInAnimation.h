#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Hides a change of screen: each time it is enabled it shows a cover, then fades it away.
class ScreenFadeInAnimation : public Component {
 public:
  Ref<CanvasGroup> cover;  // on a child, because it is hidden at the end

  auto Authored() { return std::tie(cover); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Routine CoverThenFade();

  Sequence _se;
  Routine _routine;
};

}  // namespace App::Layer::Game::UI
