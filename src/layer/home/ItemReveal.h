#pragma once

#include <string>

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/home/shop/SkinSelectMode.h"

namespace App::Layer::Game {

class AvatarGetShowBase;
namespace UI {
class GetAvatarUI;
}
using UI::AvatarSelect::eSkinKind;

// Shows off a skin or weapon that the player has just got.
class ItemReveal {
 public:
  // Which of the two, the 3D stage or the panel over it, brings the grey background.
  enum class Backdrop { OnPanel, OnStage };

  // The platform mode's objects end in "PtP"; its figure dances and its panel fades in.
  void Init(Node& layer, bool platformMode, ManagedUpdater& updater);
  void Show(eSkinKind kind, const std::string& key, Backdrop backdrop = Backdrop::OnPanel, Action onClose = {});

 private:
  struct Pair {
    Ref<AvatarGetShowBase> stage;
    Ref<UI::GetAvatarUI> panel;

    void SetActive(bool active) const;
  };

  Pair _greyPanel;
  Pair _greyStage;
  bool _platformMode = false;
};

}  // namespace App::Layer::Game
