// The picture that the game fills, in pixels from its bottom-left corner. Side bars are not part of it.
#pragma once

#include "engine/math/Math.h"

namespace Engine::Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
void Resize(int width, int height);

// The screen less the strip that the banner covers.
Rect SafeArea();
// The banner's height as a share of the screen's; 0 without one.
void SetBottomInset(float share);

}  // namespace Engine::Screen
