// The grammar of ground names: ground_<shape>_<colour>[_<pattern>]_<size>[_<style>], or
// ground_<shape>_boss_<colour>[_<size>][_<style>]. Tables, maps and screens carry only the name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/ground/GroundTypes.h"

namespace App {

enum class eParseResult { Unknown, WithPattern, NoPattern, Boss, BossNoSize };

namespace GroundUtil {

// A name that does not fit gives Unknown and a brown, mid-sized cylinder.
eParseResult TryParseStyleFromGroundName(std::string_view title, GroundStyleData& result);
GroundStyleData ParseStyleFromGroundName(std::string_view title);

// A blank pattern or style is left out. The name parses back as long as neither holds an underscore and the style does
// not begin with a size letter.
std::string BuildGroundName(eGroundShape shape, eMapColor color, std::string_view pattern, eGroundSize size,
                            std::string_view mapStyle, bool isBoss);

// Boss grounds are always gray: any other colour gives an empty text.
std::string ColorToStr(eMapColor color, bool isBoss);
std::string ShapeToStr(eGroundShape shape);
std::string SizeToStr(eGroundSize groundSize);
// The colour of a two-digit code. Background names use the same codes.
std::optional<eMapColor> StrToColor(std::string_view code);

}  // namespace GroundUtil

}  // namespace App
