#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/platform/Application.h"

union SDL_Event;

namespace Engine {

// The desktop window: it shows the current run and feeds it the mouse, touches and keys.
class Window {
 public:
  // Throws a FatalError when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  // The part of the window that the game fills, in pixels from the bottom-left.
  Rect PictureArea() const;
  // Passes on what has happened, and resizes the screen. While minimised, it waits here with the run paused.
  void HandleEvents();
  void Draw();

 private:
  struct Parts;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void SetMinimised(bool minimised);
  void Press(Vec2 position);
  Vec2 ToScreen(int windowX, int windowY) const;

  std::unique_ptr<Parts> _parts;
  bool _sideBars;
  bool _minimised = false;
  bool _touching = false;
};

// Where the game's picture goes in a window of that many pixels: all of it, unless it is too wide for an upright game.
Rect UprightArea(Vec2 windowSize);

}  // namespace Engine
