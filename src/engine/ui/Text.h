#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;

// UTF-8 text in the game's one font. "\n" breaks a line and "<size=N>...</size>" sets a run in another size.
// Text that would not fit its rectangle shrinks until it does; an axis of size zero sets no limit.
class Text final : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  Text();
  ~Text() override;

  // What the player reads: the text without its markup.
  std::string PlainText() const;
  // The room it asks for at full size and without wrapping, outline included.
  Vec2 PreferredSize();
  // Below 1 when it has had to shrink.
  float FitScale();
  void Paint(Painter& painter, const Rect& rect) override;

  std::string text;
  float fontSize = 20;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  float outlineWidth = 0;  // as a share of the font size
  Color outlineColor = kBlack;
  float shadowDrop = 0;        // as a share of the font size: a copy of the outline, this far below
  Color shadowColor = kWhite;  // multiplies `outlineColor`

  auto Authored() {
    return std::tuple_cat(Graphic::Authored(), std::tie(text, fontSize, align, verticalAlign, wrap, outlineWidth,
                                                        outlineColor, shadowDrop, shadowColor));
  }

 private:
  struct Cache;

  const TextLayout& LayoutIn(Vec2 room);

  std::unique_ptr<Cache> _cache;
};

}  // namespace Engine
