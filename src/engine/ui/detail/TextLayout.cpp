/*
 * Parses text with size tags into letters, breaks them into lines and finds the scale at which the
 * block fits its room. TextLayout::Of makes a Typesetter, which parses the markup once and can
 * then set the same letters at several line widths. Positions stay in full-size units, and the
 * scale is only recorded in the layout for its user to apply. TakeTag also serves StripMarkup, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/detail/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <span>

#include "engine/core/PerRun.h"
#include "engine/ui/detail/Font.h"

namespace Engine {
namespace {

using Letter = TextLayout::Letter;

// In ems. The baseline sits so that capitals and digits are in the middle of their line.
constexpr float kLineHeight = 1.15f;
constexpr float kAscent = 0.94f;
// Outlined letters stand a little apart, by this share of the outline's width.
constexpr float kOutlineTracking = 0.12f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrapScale = 0.1f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstUnspacedScript = 0x3000;  // Japanese may break between any two letters

// Consumes a size tag if one comes next, and keeps the stack of sizes in step with it.
bool TakeTag(std::string_view& text, std::vector<float>& sizes) {
  constexpr std::string_view kOpen = "<size=", kClose = "</size>";
  if (text.starts_with(kClose)) {
    // The first entry is the base size and must remain, since Parse reads the back of the stack. A
    // surplus closing tag is still consumed.
    if (sizes.size() > 1) sizes.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;

  float size = 0;
  const auto [next, error] = std::from_chars(text.data() + kOpen.size(), text.data() + text.size(), size);
  const std::string_view rest = text.substr(next - text.data());
  // An opening tag without a valid number or its closing bracket is not consumed, and ends up as
  // ordinary letters.
  if (error != std::errc{} || !rest.starts_with('>')) return false;
  sizes.push_back(size);
  text = rest.substr(1);
  return true;
}

// Reads one UTF-8 sequence from text that must not be empty. The leading one bits of the first
// byte give the length: E3 81 82 has three, and its payload bits build up 3, C1 and then U+3042.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left for the next call. The lead byte is already gone, so Parse still
    // moves forward.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::vector<Letter> Parse(std::string_view markup, float fontSize) {
  std::vector<Letter> letters;
  std::vector<float> sizes{fontSize};
  while (!markup.empty()) {
    if (!TakeTag(markup, sizes)) letters.push_back({TakeCodePoint(markup), sizes.back()});
  }
  return letters;
}

// Keeps a reference to the request, which must outlive it.
class Typesetter {
 public:
  explicit Typesetter(const TextLayout::Request& request)
      : _request(request), _letters(Parse(request.markup, request.fontSize)) {}

  TextLayout Set(float maxWidth) const {
    TextLayout layout;
    std::span<const Letter> rest = _letters;
    while (!rest.empty()) {
      const size_t length = LineLength(rest, maxWidth);
      AddLine(layout, rest.first(length));
      rest = rest.subspan(length);
      // The blank at which a line broke belongs to neither line. Dropping it also gets past a
      // newline for which LineLength returned 0, so the loop ends. A newline at the very end adds
      // no empty line.
      if (!rest.empty() && IsBlank(rest.front())) rest = rest.subspan(1);
    }
    return layout;
  }

 private:
  static bool IsBlank(const Letter& letter) { return letter.code == ' ' || letter.code == '\n'; }

  float Margin() const { return _request.outlineWidth * _request.fontSize; }
  float WidthOf(const Letter& letter) const {
    return (_font.Advance(letter.code) + _request.outlineWidth * kOutlineTracking) * letter.size;
  }

  // A word that is too long stays whole, and the text shrinks instead.
  size_t LineLength(std::span<const Letter> letters, float maxWidth) const {
    size_t lastBreak = 0;
    float width = 2 * Margin();
    for (size_t i = 0; i < letters.size(); ++i) {
      if (letters[i].code == '\n') return i;
      if (IsBlank(letters[i]) || letters[i].code >= kFirstUnspacedScript) lastBreak = i;
      width += WidthOf(letters[i]);
      // A break at the first letter does not count, since a length of 0 would stall Set. A blank
      // that overflows is itself the break, so the word before it stays on this line.
      if (width > maxWidth && lastBreak > 0) return lastBreak;
    }
    return letters.size();
  }

  void AddLine(TextLayout& layout, std::span<const Letter> letters) const {
    TextLayout::Line& line = layout.lines.emplace_back();
    float x = Margin();
    for (const Letter& letter : letters) {
      line.letters.push_back({letter.code, letter.size, x});
      x += WidthOf(letter);
    }
    // A line without letters is as tall as the base size.
    const float tallest = letters.empty() ? _request.fontSize : std::ranges::max(letters, {}, &Letter::size).size;
    line.width = x + Margin();
    // Uses the block's height before this line is added. Two lines of size 100 get baselines at 94
    // and 209 in a block 230 high.
    line.baseline = layout.size.y + tallest * kAscent;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + tallest * kLineHeight};
  }

  const TextLayout::Request& _request;
  std::vector<Letter> _letters;
  Font& _font = PerRun<Font>();
};

// Never enlarges, and takes the tighter axis: 300 by 50 in a room of 200 by 100 gives two thirds.
float ScaleToFit(Vec2 size, Vec2 room) {
  float scale = 1;
  for (int axis : {0, 1}) {
    if (room[axis] > 0 && size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
  }
  return scale;
}

}  // namespace

TextLayout TextLayout::Of(const Request& request) {
  const Typesetter typesetter(request);
  const bool wraps = request.wrap && request.room.x > 0;
  // Smaller letters wrap differently, so a wrapped text is set again at each size until one fits.
  for (float trial = 1;; trial *= kShrinkStep) {
    // Lines are measured at full size, so the room is widened to match: a width of 190 at a trial
    // of 0.95 holds 200 units.
    TextLayout layout = typesetter.Set(wraps ? request.room.x / trial : kUnlimited);
    layout.scale = ScaleToFit(layout.size, request.room);
    // A scale up to one step below the trial is accepted: at a trial of 1, a layout that needs
    // 0.96 is kept. Once the trial is below 0.1 the layout is taken as it is, which bounds the
    // loop.
    if (!wraps || layout.scale >= trial * kShrinkStep || trial < kSmallestWrapScale) return layout;
  }
}

// Works byte by byte, which keeps UTF-8 sequences whole because a tag starts with an ASCII
// character.
std::string StripMarkup(std::string_view markup) {
  std::string plain;
  std::vector<float> sizes;
  while (!markup.empty()) {
    if (TakeTag(markup, sizes)) continue;
    plain += markup.front();
    markup.remove_prefix(1);
  }
  return plain;
}

}  // namespace Engine
