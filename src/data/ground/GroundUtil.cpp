/*
 * Translates between ground names and the style they describe, using the same word tables in both
 * directions. Parsing splits the name at underscores, lets Classify decide its form from the place
 * of the size letter, and only then reads each word from the position that form implies. Building
 * appends the words in the matching order. Nothing is kept between calls.
 */
#include "data/ground/GroundUtil.h"

#include <vector>

#include "data/table/Cell.h"
#include "foundation/util/Text.h"

namespace App::GroundUtil {
namespace {

namespace Cell = Layer::Game::Data::Cell;

constexpr Cell::Word<eGroundShape> kShapes[] = {
    {"A", eGroundShape::Cylinder},
    {"B", eGroundShape::StarPrism},
    {"C", eGroundShape::QuadrangularPrism},
    {"D", eGroundShape::TriangularPrism},
    {"E", eGroundShape::HexagonalColumn},
    {"F", eGroundShape::Eight},
    {"G", eGroundShape::Five},
    {"H", eGroundShape::Heart},
    {"I", eGroundShape::DoubleSquare},
};
constexpr Cell::Word<eMapColor> kColors[] = {
    {"00", eMapColor::gray}, {"01", eMapColor::brown}, {"02", eMapColor::green}, {"03", eMapColor::orange},
    {"04", eMapColor::blue}, {"05", eMapColor::red},   {"06", eMapColor::yelow},
};
// On a boss ground "01" means gray, while in the table above it means brown. That is why the
// parser sets gray for a boss without looking the code up.
constexpr Cell::Word<eMapColor> kBossColors[] = {{"01", eMapColor::gray}};
constexpr Cell::Word<eGroundSize> kSizes[] = {
    {"s", eGroundSize::Small}, {"m", eGroundSize::Mid}, {"l", eGroundSize::Big}};

// Where each word stands in a name. The size follows the colour, the pattern or, on a boss ground, "boss" and the
// colour.
constexpr size_t kShapeAt = 1;
constexpr size_t kColorAt = 2;
constexpr size_t kPatternAt = 3;
constexpr size_t kEarlySizeAt = 3;
constexpr size_t kLateSizeAt = 4;

using Words = std::vector<std::string_view>;

// The size, if the name ends from word `at` on with a size letter and perhaps a style. The style may be joined to the
// letter without an underscore.
std::optional<eGroundSize> SizeEndingAt(const Words& words, size_t at) {
  // The word count is tested first, which keeps the index in range. With `at` 3, both
  // "ground_A_02_mCity" (four words) and "ground_A_02_m_City" (five words) give Mid.
  for (const auto& [letter, size] : kSizes) {
    if (words.size() == at + 1 && words[at].starts_with(letter)) return size;
    if (words.size() == at + 2 && words[at] == letter) return size;
  }
  return std::nullopt;
}

eParseResult Classify(const Words& words) {
  // The shortest form has four words, so the words up to index 3 can be read from here on.
  if (words.size() <= kEarlySizeAt || words.front() != "ground") return eParseResult::Unknown;
  const bool isBoss = words[kColorAt] == "boss";
  // The late place has to be tried first. "ground_A_02_s_m" would fit both forms, and this order
  // reads it as pattern "s" with size "m", not as size "s" with style "m".
  if (SizeEndingAt(words, kLateSizeAt)) return isBoss ? eParseResult::Boss : eParseResult::WithPattern;
  if (SizeEndingAt(words, kEarlySizeAt)) return eParseResult::NoPattern;
  // Without a size, a boss name has four words, or five with a style.
  return isBoss && words.size() <= kLateSizeAt + 1 ? eParseResult::BossNoSize : eParseResult::Unknown;
}

}  // namespace

eParseResult TryParseStyleFromGroundName(std::string_view title, GroundStyleData& result) {
  const Words words = Cell::Split(title, '_');
  const eParseResult form = Classify(words);
  // The whole result is replaced before the form is checked, so a reused struct keeps no old
  // pattern and a name that does not fit still leaves usable defaults.
  result = {.gorundName = std::string(title), .size = eGroundSize::Mid};
  if (form == eParseResult::Unknown) return form;

  const bool isBoss = form == eParseResult::Boss || form == eParseResult::BossNoSize;
  const size_t sizeAt = form == eParseResult::NoPattern ? kEarlySizeAt : kLateSizeAt;
  result.shape = Cell::ToValue(words[kShapeAt], kShapes, eGroundShape::Cylinder);
  result.color = isBoss ? eMapColor::gray : StrToColor(words[kColorAt]).value_or(eMapColor::brown);
  // A boss name without a size finds no letter here and counts as Big.
  result.size = SizeEndingAt(words, sizeAt).value_or(eGroundSize::Big);
  if (form == eParseResult::WithPattern) result.pattern = words[kPatternAt];
  return form;
}

// The form is dropped, so a caller cannot tell a name that did not fit from a real brown,
// mid-sized cylinder.
GroundStyleData ParseStyleFromGroundName(std::string_view title) {
  GroundStyleData result;
  TryParseStyleFromGroundName(title, result);
  return result;
}

// Heart, blue, pattern "12" and Big give "ground_H_04_12_l". A gray, small boss Heart with style
// "City" gives "ground_H_boss_01_s_City"; a pattern is ignored for a boss.
std::string BuildGroundName(eGroundShape shape, eMapColor color, std::string_view pattern, eGroundSize size,
                            std::string_view mapStyle, bool isBoss) {
  std::string name = "ground";
  const auto append = [&name](std::string_view word) { name.append("_").append(word); };
  append(ShapeToStr(shape));
  if (isBoss) append("boss");
  append(ColorToStr(color, isBoss));
  if (!isBoss && !IsBlank(pattern)) append(pattern);
  append(SizeToStr(size));
  if (!IsBlank(mapStyle)) append(mapStyle);
  return name;
}

std::string ColorToStr(eMapColor color, bool isBoss) {
  return std::string(isBoss ? Cell::ToWord(color, kBossColors) : Cell::ToWord(color, kColors));
}

std::string ShapeToStr(eGroundShape shape) { return std::string(Cell::ToWord(shape, kShapes)); }

std::string SizeToStr(eGroundSize groundSize) { return std::string(Cell::ToWord(groundSize, kSizes)); }

// An unknown code gives no value, which leaves the choice of a fallback to the caller.
std::optional<eMapColor> StrToColor(std::string_view code) {
  for (const auto& [word, color] : kColors) {
    if (word == code) return color;
  }
  return std::nullopt;
}

}  // namespace App::GroundUtil
