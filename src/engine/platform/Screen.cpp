/*
 * Keeps the picture's size and the banner's share of it for the run. As a share, the inset follows
 * a resize by itself.
 */
#include "engine/platform/Screen.h"

#include "engine/core/PerRun.h"

namespace Engine::Screen {
namespace {

struct State {
  int width = 0;
  int height = 0;
  float bottomInset = 0;
};

}  // namespace

int Width() { return PerRun<State>().width; }

int Height() { return PerRun<State>().height; }

void Resize(int width, int height) {
  PerRun<State>().width = width;
  PerRun<State>().height = height;
}

Rect SafeArea() {
  const Vec2 size = Size();
  // A share of 0.1 on a 540 by 960 screen covers 96 pixels and leaves 864 above them.
  const float inset = size.y * PerRun<State>().bottomInset;
  return {0, inset, size.x, size.y - inset};
}

void SetBottomInset(float share) { PerRun<State>().bottomInset = Clamp01(share); }

}  // namespace Engine::Screen
