/*
 * Keeps a position in a fixed list of sound names, moves it by one step at a time, and shows or
 * plays the name found there.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/ui/Text.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/sound/SoundIF.h"

namespace App::DevTools {

// Plays the sound effects one by one. Content binds its three buttons.
class SECheckUI : public Component {
 public:
  void OnButtonMinus() { Step(-1); }
  void OnButtonPlus() { Step(1); }
  void OnButtonPlay() { SoundIF::PlaySE(se_names[se_index]); }

 private:
  static constexpr std::array se_names{"1_draw",  "2_hit",  "6_homerun",  "7_clear", "8_get_key", "10_progressive_up",
                                       "14_coin", "15_tap", "16_get_skin"};

  void OnStart() override { ViewSEName(); }
  void ViewSEName() { _name.Require(this).text = se_names[se_index]; }
  void Step(int by) {
    // Stops at both ends instead of wrapping: with nine names, a step up from 8 stays at 8, so the
    // index always fits the array.
    se_index = std::clamp<int>(se_index + by, 0, se_names.size() - 1);
    ViewSEName();
  }

  ObjectItem<Text> _name{"Canvas/Grid/2/Text"};
  int se_index = 0;
};

}  // namespace App::DevTools
