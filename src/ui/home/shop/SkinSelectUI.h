#pragma once

#include "ui/home/shop/SkinSelectPanel.h"

namespace App::Layer::Game::UI::AvatarSelect {

// The root of the shop's screen, shown and hidden as a whole.
class SkinSelectUI : public Component {
 public:
  SkinSelectPanel& Panel() const { return _objSkinSelectPanel.Require(this); }

 private:
  ObjectItem<SkinSelectPanel> _objSkinSelectPanel{"Canvas/SkinSelectPanel"};
};

}  // namespace App::Layer::Game::UI::AvatarSelect
