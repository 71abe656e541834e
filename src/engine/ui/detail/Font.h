#pragma once

#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The game's typeface: measurements for layout, and glyph pictures drawn on demand into shared pages.
// Lengths are in ems (shares of the font size) unless they say pixels. One belongs to each run: PerRun<Font>().
class Font {
 public:
  struct Glyph {
    Sprite::Region region;  // no texture for a blank
    Rect box;               // around the pen, which is on the baseline
  };

  // Throws a FatalError when the font file cannot be read.
  Font();
  ~Font();

  float Advance(char32_t letter);
  // With an outline above zero, the stroke around the letter instead of the letter.
  const Glyph& Picture(char32_t letter, int pixelSize, int outlinePixels);
  // Starts afresh when many sizes have piled up. Earlier pictures are void then, so call it between frames.
  void TrimPages();

 private:
  class Face;

  Glyph Draw(char32_t letter, int pixelSize, int outlinePixels);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unique_ptr<Face> _face;
  std::unordered_map<char32_t, float> _advances;
  std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
  std::deque<Texture> _pages;
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
};

}  // namespace Engine
