#pragma once

#include <functional>
#include <string>

namespace Engine {

struct WindowOptions {
  std::string title;
  int width = 540;  // both shrink to fit a smaller display
  int height = 960;
  bool sideBars = true;  // keeps the picture upright in a wide window
};

struct ApplicationOptions {
  std::string folderName;  // below the user's data, cache and config folders
  WindowOptions window;
};

// Opens the window, begins a run, calls `start` to load its first scene and plays it in real time until the window is
// closed or the run asks to end. Returns the process's exit status; whatever made it a failure has been logged.
int RunApplication(const ApplicationOptions& options, const std::function<void()>& start);

}  // namespace Engine
