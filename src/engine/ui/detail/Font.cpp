/*
 * Renders glyphs with SDL_ttf and packs them into texture pages. Picture looks in its cache and
 * otherwise calls Draw, which has the Face render the letter, finds the inked area, reserves a
 * place and copies the coverage there. Advance takes a separate path and measures each letter
 * once, at one large size.
 */
#include "engine/ui/detail/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"

namespace Engine {
namespace {

// The build copies it beside the assets folder.
constexpr std::string_view kFontFile = "../fonts/Mplus1-Black.otf";
constexpr int kMeasuringPixels = 500;
constexpr int kPagePixels = 512;
constexpr size_t kMaxPages = 12;
constexpr int kMarginPixels = 4;

// The coverage of a rendered glyph.
class Ink {
 public:
  // Owns the surface, which may be null after a failed rendering; Bounds then reports an empty
  // area and Draw stops before it reads a pixel.
  explicit Ink(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {}

  uint8_t At(glm::ivec2 pixel) const {
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + pixel.y * _surface->pitch;
    // SDL_ttf's blended surfaces are 32-bit ARGB, so the top byte is alpha. The pitch counts
    // bytes, hence the row is found before the cast.
    return reinterpret_cast<const uint32_t*>(row)[pixel.x] >> 24;
  }

  // The first covered pixel and the size of the covered area, which is not positive for a blank.
  std::pair<glm::ivec2, glm::ivec2> Bounds() const {
    if (!_surface) return {};
    glm::ivec2 min{_surface->w, _surface->h};
    glm::ivec2 end{0};
    for (int y = 0; y < _surface->h; ++y) {
      for (int x = 0; x < _surface->w; ++x) {
        if (At({x, y}) == 0) continue;
        min = glm::min(min, {x, y});
        end = glm::max(end, {x + 1, y + 1});
      }
    }
    return {min, end - min};
  }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface;
};

}  // namespace

class Font::Face {
 public:
  struct Rendering {
    Ink ink;
    glm::ivec2 pen;  // within the ink, from its top-left
  };

  Face() {
    const std::string path = Assets::PathOf(kFontFile).lexically_normal().string();
    if (TTF_Init() == 0) _font = TTF_OpenFont(path.c_str(), kMeasuringPixels);
    if (!_font) throw FatalError(fmt::format("Cannot read the font {}: {}", path, TTF_GetError()));
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
  }
  ~Face() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  float Advance(char32_t letter) {
    // An advance of 250 at 500 pixels is 0.5 em. The large size keeps the error from whole-pixel
    // rounding small.
    return static_cast<float>(Measure(letter, kMeasuringPixels).advance) / kMeasuringPixels;
  }

  Rendering Render(char32_t letter, int pixelSize, int outlinePixels) {
    const Metrics metrics = Measure(letter, pixelSize);
    const glm::ivec2 pen{std::max(0, -metrics.left), std::max(TTF_FontAscent(_font), metrics.top)};
    // Comes after Measure, which resets the outline to zero and leaves the font at this pixel size
    // for the rendering.
    TTF_SetFontOutline(_font, outlinePixels);
    return {Ink(TTF_RenderGlyph32_Blended(_font, letter, {255, 255, 255, 255})), pen + outlinePixels};
  }

 private:
  struct Metrics {
    int left = 0, top = 0, advance = 0;
  };

  Metrics Measure(char32_t letter, int pixelSize) {
    TTF_SetFontOutline(_font, 0);
    TTF_SetFontSize(_font, pixelSize);
    Metrics metrics;
    TTF_GlyphMetrics32(_font, letter, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  TTF_Font* _font = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = _advances.try_emplace(letter);
  if (isNew) entry->second = _face->Advance(letter);
  return entry->second;
}

const Font::Glyph& Font::Picture(char32_t letter, int pixelSize, int outlinePixels) {
  const auto [entry, isNew] = _glyphs.try_emplace({letter, pixelSize, outlinePixels});
  if (isNew) entry->second = Draw(letter, pixelSize, outlinePixels);
  // A map does not move its entries, so the reference holds until TrimPages clears them.
  return entry->second;
}

// The glyphs point into the pages, so both go at once. Advances stay, and Reserve resets the
// cursor when it finds no page.
void Font::TrimPages() {
  if (_pages.size() <= kMaxPages) return;
  _glyphs.clear();
  _pages.clear();
}

Font::Glyph Font::Draw(char32_t letter, int pixelSize, int outlinePixels) {
  const auto [ink, pen] = _face->Render(letter, pixelSize, outlinePixels);
  const auto [first, size] = ink.Bounds();
  // Blanks, and pictures over 504 pixels on a side, get no texture.
  if (size.x <= 0 || std::max(size.x, size.y) + 2 * kMarginPixels > kPagePixels) return {};

  const glm::ivec2 place = Reserve(size + 2 * kMarginPixels) + kMarginPixels;
  // Taken after Reserve, which may have added a page. A deque keeps its elements in place when it
  // grows at the end, so glyphs can point to them.
  Texture& page = _pages.back();
  Texture::Patch patch{place, size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  auto to = patch.pixels.begin();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) to = std::fill_n(to, 4, ink.At(first + glm::ivec2{x, y}));
  }
  page.Write(std::move(patch));

  // One clear pixel all round lets the edges blend out.
  const Vec2 shown = size + 2;
  const Vec2 uv = Vec2{place - 1} / float{kPagePixels};
  // Turns rows counted downwards into heights above the baseline: ink from row 10, 20 high, with
  // the pen at row 28 gives 28 - 31 = -3.
  const Vec2 bottomLeft{first.x - 1 - pen.x, pen.y - (first.y + size.y + 1)};
  const auto em = static_cast<float>(pixelSize);
  return {{&page, uv, uv + shown / float{kPagePixels}},
          {bottomLeft.x / em, bottomLeft.y / em, shown.x / em, shown.y / em}};
}

// Fills the newest page in shelves from the top.
glm::ivec2 Font::Reserve(glm::ivec2 size) {
  // A picture too wide for the rest of the shelf starts a new one, below the tallest picture so
  // far.
  if (_cursor.x + size.x > kPagePixels) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_pages.empty() || _cursor.y + size.y > kPagePixels) {
    _pages.emplace_back(kPagePixels, kPagePixels);
    _cursor = {0, 0};
    _shelfHeight = 0;
  }
  _shelfHeight = std::max(_shelfHeight, size.y);
  return std::exchange(_cursor, _cursor + glm::ivec2{size.x, 0});
}

}  // namespace Engine
