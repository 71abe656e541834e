#pragma once

#include "kit/common/Language.h"
#include "kit/common/Singleton.h"
#include "kit/links/LinkButtons.h"
#include "kit/share/AppShare.h"

namespace App::VeskCollecting {

// One group of the menu: its buttons, a switch that shows it and a permit for all of them.
template <class Kind>
class MenuGroup {
 public:
  explicit MenuGroup(bool japaneseOnly = false) : _japaneseOnly(japaneseOnly) {}

  void Init() {
    LendPermit(true);
    SetEnabled(_enabled);
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) {
    _enabled = enabled;
    if (parent) parent->SetActive(enabled && (!_japaneseOnly || Common::IsJapanese()));
  }

  // Setting none hands the buttons back to the default permit of their kind.
  void SetClickPermit(typename Kind::Permit permit) {
    _permit = std::move(permit);
    LendPermit(static_cast<bool>(_permit));
  }

  Ref<Node> parent;
  std::vector<Ref<Kind>> buttons;

 private:
  void LendPermit(bool lend) {
    const typename Kind::Permit ask = [permit = _permit](Kind& button) { return !permit || permit(button); };
    for (const Ref<Kind>& button : buttons) button->ClickPermit = lend ? ask : nullptr;
  }

  bool _japaneseOnly;
  bool _enabled = true;
  typename Kind::Permit _permit;
};

// The maker's overlay: add us as a friend, share the game, see our other games.
class VeskCollectingMenu : public Component {
 public:
  bool CurrentActiveState() const { return ui->IsActiveSelf(); }
  void SetActiveSoon(bool active) { ui->SetActive(NextActiveState = active); }
  // At the next late update.
  void SetActiveAsync(bool active) { NextActiveState = active; }
  void OnClickClose() { onClickClose(); }

  Ref<Node> ui;  // shown and hidden as a whole
  MenuGroup<Line::ButtonLineAddFriend> lineAddFriends{/*japaneseOnly=*/true};
  MenuGroup<Share::ButtonShare> shares;
  MenuGroup<VeskWeb::ButtonVeskWeb> veskWebs;
  bool NextActiveState = false;
  Action onClickClose;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
};

class VeskCollectingMenuSingleton : public Common::Singleton<VeskCollectingMenuSingleton> {
 public:
  static constexpr const char* kObjectName = "VeskCollectingMenuSingleton";
  static constexpr const char* kMenuTemplate = "VeskCollectingMenuCanvas";

  Ref<VeskCollectingMenu> Menu;

 private:
  void OnCreate() override;
};

// Opens the menu.
class ButtonVeskCollectingMenu : public Common::PermittedButton<ButtonVeskCollectingMenu> {
 private:
  void Act() override;
};

}  // namespace App::VeskCollecting
