#pragma once

#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Home {

// Shows a setting as on or off. A tap changes nothing by itself: the owner listens to `button`.
class OptionToggleButton : public Component {
 public:
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) {
    isOn = on;
    UpdateView();
  }

  Ref<Node> onObj;
  Ref<Node> offObj;
  Ref<Button> button;

 private:
  void OnUpdate() override { UpdateView(); }
  void UpdateView() {
    if (onObj) onObj->SetActive(isOn);
    if (offObj) offObj->SetActive(!isOn);
  }

  bool isOn = false;
};

}  // namespace App::Layer::Game::UI::Home
