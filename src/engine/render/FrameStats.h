#pragma once

namespace Engine {

// What one drawn frame handed to the graphics driver.
struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace Engine
