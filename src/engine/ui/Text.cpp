/*
 * Draws text as coats of textured quads. LayoutIn hands out a cached layout for the room, Paint
 * lays the coats over one another from back to front, and PaintLetter fetches each glyph picture
 * from the run's Font and adds one quad. The size on screen affects only which glyph picture is
 * chosen, not where the letters stand.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/ui/detail/Font.h"
#include "engine/ui/detail/Painter.h"
#include "engine/ui/detail/TextLayout.h"

namespace Engine {
namespace {

// Glyphs are drawn at these sizes only, each the next one up from what the screen needs.
constexpr std::array kGlyphPixels{12, 17, 24, 34, 48, 68, 96, 136, 192};
constexpr float kOversampling = 1.15f;

int GlyphPixelsFor(float pixelsOnScreen) {
  // A letter of 20 pixels on screen asks for 23 and gets 24. Beyond the largest size, the 192
  // picture is stretched.
  const auto size = std::ranges::lower_bound(kGlyphPixels, pixelsOnScreen * kOversampling);
  return size == kGlyphPixels.end() ? kGlyphPixels.back() : *size;
}

// One coat of the whole text: its shadow, its outline or its face.
struct Coat {
  Color color;
  float outlineWidth = 0;
  float drop = 0;
};

void PaintLetter(Painter& painter, char32_t code, Vec2 pen, float size, int pixels, const Coat& coat) {
  // Font takes an outline of zero as a request for the letter itself, so a thin outline is kept at
  // one pixel: 0.02 of 24 would round to zero.
  const int outline =
      coat.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(coat.outlineWidth * pixels))) : 0;
  const auto& [region, box] = PerRun<Font>().Picture(code, pixels, outline);
  if (!region.texture) return;

  pen.y -= coat.drop * size;
  const Vec2 min = pen + box.Min() * size, max = pen + box.Max() * size;
  const Vec2 topLeft = region.uvTopLeft, bottomRight = region.uvBottomRight;
  painter.Fan(region.texture, std::array<Painter::Corner, 4>{{{min, {topLeft.x, bottomRight.y}, coat.color},
                                                              {{min.x, max.y}, topLeft, coat.color},
                                                              {max, {bottomRight.x, topLeft.y}, coat.color},
                                                              {{max.x, min.y}, bottomRight, coat.color}}});
}

// `alignment` is the share of the spare room that lies left of and above the text.
void PaintCoat(Painter& painter, const TextLayout& layout, const Rect& rect, Vec2 alignment, const Coat& coat) {
  const float pixelsPerUnit = painter.PixelsPerUnit();
  // With a height of 100, a text of 60 and an alignment of 0.5, the text starts 20 below the top
  // edge.
  const float top = rect.Max().y - (rect.height - layout.size.y * layout.scale) * alignment.y;
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start{rect.x + (rect.width - line.width * layout.scale) * alignment.x,
                     top - line.baseline * layout.scale};
    for (const TextLayout::Letter& letter : line.letters) {
      const float size = letter.size * layout.scale;
      PaintLetter(painter, letter.code, start + Vec2{letter.x * layout.scale, 0}, size,
                  GlyphPixelsFor(size * pixelsPerUnit), coat);
    }
  }
}

}  // namespace

// The latest layouts: one within the rectangle and one without limits, since a text in a row needs both each frame.
struct Text::Cache {
  struct Entry {
    TextLayout::Request request;
    TextLayout layout;
  };
  Entry fitted;
  Entry free;
};

Text::Text() = default;
// Defined here because the unique_ptr needs the full Cache type to delete it.
Text::~Text() = default;

std::string Text::PlainText() const { return StripMarkup(text); }

Vec2 Text::PreferredSize() { return LayoutIn({0, 0}).size; }

float Text::FitScale() { return LayoutIn(GetRect().Size()).scale; }

void Text::Paint(Painter& painter, const Rect& rect) {
  if (text.empty()) return;
  const TextLayout& layout = LayoutIn(rect.Size());
  // The enums count 0, 1, 2 from the left and the top, which halves to 0, 0.5 and 1, so their
  // order matters.
  const Vec2 alignment = Vec2{static_cast<int>(align), static_cast<int>(verticalAlign)} / 2.f;
  const Color face = color * stateTint;
  // Only the face's alpha carries over, so the outline and shadow fade with the text but keep
  // their own colours.
  const Color edge = outlineColor * kWhite.WithAlpha(face.a);
  if (shadowDrop > 0) PaintCoat(painter, layout, rect, alignment, {edge * shadowColor, outlineWidth, shadowDrop});
  if (outlineWidth > 0) PaintCoat(painter, layout, rect, alignment, {edge, outlineWidth});
  PaintCoat(painter, layout, rect, alignment, {face});
}

const TextLayout& Text::LayoutIn(Vec2 room) {
  if (!_cache) _cache = std::make_unique<Cache>();
  Cache::Entry& entry = room == Vec2{0} ? _cache->free : _cache->fitted;
  // A new colour or alignment leaves the request unchanged and so costs no new layout. The
  // returned reference shows this layout until the same entry is laid out again.
  if (TextLayout::Request request{text, fontSize, outlineWidth, wrap, room}; request != entry.request) {
    entry = {request, TextLayout::Of(request)};
  }
  return entry.layout;
}

}  // namespace Engine
