#pragma once

#include "engine/ui/Graphic.h"

namespace App {

// An invisible click area.
using ClickDetector = Engine::HitArea;

}  // namespace App
