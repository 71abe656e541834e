#pragma once

#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Home {

// Two buttons in one place: the one that switches sound off shows while it is on, and the other way round.
class SoundButtons : public Component {
 public:
  // Empty permits every click.
  Callback<bool()> PermitClick;
  Callback<void(bool)> RequestChangeSoundEnable;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateView(); }
  void OnLateUpdate() override { UpdateView(); }
  void UpdateView();
  void Request(bool enableSound) const;

  ObjectItem<Button> _objEnableButton{"SoundEnableButton"};
  ObjectItem<Button> _objDisableButton{"SoundDisableButton"};
};

}  // namespace App::Layer::Game::UI::Home
