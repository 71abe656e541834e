#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game {

// The row of keys that the player has left.
class KeySlots {
 public:
  static constexpr int kCount = 3;

  void Init(Node& screen);
  void SetKeyCount(int keyCount);
  // The keys pop in one after another, each with a flash.
  void PlayCharge(float delaySec);

 private:
  struct Slot {
    Ref<Node> cell;
    Ref<Node> empty;
    Ref<Node> lit;
    Ref<CanvasGroup> glow;
  };

  static Sequence Charge(const Slot& slot);

  std::array<Slot, kCount> _slots;
  Ref<Node> _screen;
  Sequence _chargeSe;
};

}  // namespace App::Layer::Game
