/*
 * Shows and hides the overlay menu: the singleton instantiates it hidden, the button opens it at
 * once, and closing waits for the late update.
 */
#include "kit/menu/VeskCollectingMenu.h"

namespace App::VeskCollecting {

void VeskCollectingMenu::OnCreate() {
  lineAddFriends.Init();
  shares.Init();
  veskWebs.Init();
  // Adopts the state the object starts in, so that the late update has nothing to switch until a
  // caller asks for a change.
  NextActiveState = CurrentActiveState();
}

void VeskCollectingMenu::OnLateUpdate() {
  if (CurrentActiveState() != NextActiveState) ui->SetActive(NextActiveState);
}

void VeskCollectingMenuSingleton::OnCreate() {
  Menu = Templates::Instantiate(kMenuTemplate, GetNode()).Get<VeskCollectingMenu>();
  Menu->SetActiveSoon(false);
}

void ButtonVeskCollectingMenu::Act() {
  const Ref<VeskCollectingMenu> menu = VeskCollectingMenuSingleton::Insntace()->Menu;
  menu->onClickClose = [menu] { menu->SetActiveAsync(false); };
  menu->SetActiveSoon(true);
}

}  // namespace App::VeskCollecting
