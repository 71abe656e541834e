// What the reward screens have in common.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game {

inline constexpr std::string_view kAcceptSound = "15_tap";
inline constexpr std::string_view kDeclineSound = "20_cancel";

// One fixed step of the slow turn of the rays behind a stage.
void TurnBackdrop(Node& rays);

// Makes the orthographic camera on its node show what an overlay canvas shows on a screen of any shape, so that the
// things on a stage stay under the buttons that belong to them.
class CanvasMatchedCamera : public Component {
 public:
  // The canvas's reference size, in world units.
  Vec2 viewSize{1};

  auto Authored() { return std::tie(viewSize); }

 private:
  void OnLateUpdate() override;
};

}  // namespace App::Layer::Game
