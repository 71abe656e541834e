// What the frame loop and the renderer ask of the UI toolkit.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine::UiSystem {

// Fits the canvases to the screen and turns this frame's input into pointer events.
void DispatchEvents();
// Arranges layout groups, after the late updates.
void UpdateLayout();
// Every visible root canvas. Valid until the next call.
const std::vector<CanvasDrawing>& CollectDrawings();

}  // namespace Engine::UiSystem
