#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "foundation/Prelude.h"

namespace App::VeskCollecting::Common {

// A component of which one, on an object named `Self::kObjectName`, outlives every scene.
template <class Self>
class Singleton : public Component {
 public:
  // Does nothing when it exists.
  static void CreateInstance() {
    if (Insntace()) return;
    Build(Scenes::Persistent(), Self::kObjectName, [](Node& node) { PerRun<Slot>().instance = node.Add<Self>(); });
  }

  // Null until it has been created.
  static Ref<Self> Insntace() { return PerRun<Slot>().instance; }

 private:
  struct Slot {
    Ref<Self> instance;
  };
};

}  // namespace App::VeskCollecting::Common
