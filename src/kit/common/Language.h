#pragma once

#include "foundation/Prelude.h"

namespace App::VeskCollecting::Common {

// The kit speaks Japanese on a Japanese system and English on every other.
bool IsJapanese();

// Shows the objects below it whose names end in "-JP", or those that end in "-EN", and hides the others.
class VeskCollecting_UILang : public Component {
 private:
  void OnStart() override;
};

}  // namespace App::VeskCollecting::Common
