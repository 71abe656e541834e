// Marks work by a title for whoever profiles it. The game itself measures nothing: these only run the work.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"

namespace App::FunctionTimeUtil {

inline void MeasureAction(const Action& action, std::string_view /*title*/) { action(); }

inline Routine MeasureCoroutine(Routine routine, std::string_view /*title*/) { co_yield std::move(routine); }

inline void MeasureStartCoroutine(Routine routine, Component& component, std::string_view title) {
  component.StartRoutine(MeasureCoroutine(std::move(routine), title));
}

}  // namespace App::FunctionTimeUtil
