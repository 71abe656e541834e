#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Listed.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Atmosphere {
  // Surfaces begin to fade into the sky behind them at `start` and are gone at `end`.
  struct Fade {
    float start = 0;
    float end = 1;
  };

  // The sky, from the top of the picture to its bottom.
  Color skyTop = Color::Hex(0xc4eaff);
  Color skyMiddle = Color::Hex(0x86c8fa);
  Color skyBottom = Color::Hex(0x479ff0);
  std::optional<Fade> fog;   // by distance ahead of the camera
  std::optional<Fade> mist;  // by world height, such as {-3, -20} for towers that rise out of it

  Vec3 lightDirection{0.45f, -0.8f, 0.4f};  // the way it shines
  Color light = kWhite;                     // multiplies the lit side
  Color shade = Color::Hex(0xa9b0d8);       // and the far side
};

// While it is active, the cameras that see its node's layer take their sky, fog and light from it.
class Environment : public Listed<Environment> {
 public:
  Atmosphere atmosphere;
  int priority = 0;  // the highest holds, and of equals the one shown last

  // The default atmosphere when none is on these layers.
  static Atmosphere For(LayerMask layers);

  auto Authored() { return std::tie(atmosphere, priority); }

 private:
  void OnEnable() override;

  int _shownAs = 0;
};

}  // namespace Engine
