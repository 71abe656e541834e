/*
 * Shows whichever of two optional buttons fits the saved mute flag, and turns clicks into
 * requests. A click changes nothing here itself: the buttons swap once UpdateView reads a changed
 * flag.
 */
#include "ui/home/SoundButtons.h"

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"

namespace App::Layer::Game::UI::Home {

void SoundButtons::OnCreate() {
  if (Button* button = _objDisableButton.Get(this)) button->OnClick.Add([this] { Request(false); });
  if (Button* button = _objEnableButton.Get(this)) button->OnClick.Add([this] { Request(true); });
}

void SoundButtons::UpdateView() {
  const bool isMuted = GlobalModel::User().DisableSound;
  if (Button* button = _objDisableButton.Get(this)) button->GetNode().SetActive(!isMuted);
  if (Button* button = _objEnableButton.Get(this)) button->GetNode().SetActive(isMuted);
}

void SoundButtons::Request(bool enableSound) const {
  // A refusal from PermitClick drops the click.
  if (!PermitClick || PermitClick()) RequestChangeSoundEnable(enableSound);
}

}  // namespace App::Layer::Game::UI::Home
