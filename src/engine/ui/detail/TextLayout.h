#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

// A text broken into lines and shrunk to its room, in canvas units.
struct TextLayout {
  struct Request {
    std::string markup;
    float fontSize = 0;
    float outlineWidth = 0;
    bool wrap = false;
    Vec2 room{0};  // zero: no limit on that axis

    bool operator==(const Request&) const = default;
  };
  struct Letter {
    char32_t code = 0;
    float size = 0;
    float x = 0;  // from the start of its line
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
    float baseline = 0;  // below the top of the block
  };

  static TextLayout Of(const Request& request);

  // Lines and size are as at full size: `scale` applies to all of them.
  std::vector<Line> lines;
  Vec2 size{0};
  float scale = 1;
};

std::string StripMarkup(std::string_view markup);

}  // namespace Engine
