// What every file of the game starts from: the engine's core types, usable without their prefix inside App.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Node.h"

namespace App {
using namespace Engine;
}  // namespace App
