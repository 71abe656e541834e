#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/FrameStats.h"
#include "engine/render/Picture.h"

namespace Engine {

// Draws the current run, at the screen's size, into memory. It needs no display and may outlive any number of runs.
class OffscreenView {
 public:
  enum class Background {
    AsInGame,
    Transparent,  // skies and background colours are left out: for making icons
  };

  // Throws a FatalError when the machine offers no OpenGL ES 3.
  explicit OffscreenView(Background background = Background::AsInGame);
  ~OffscreenView();

  // Returns once the picture is finished.
  FrameStats Draw();
  // Both give the last picture drawn.
  Picture ReadPixels();
  void SavePng(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
