/*
 * Lets clips drive a graphic's color, either as alpha alone, carried in x, or as all four
 * components.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

Vec4 Graphic::ReadChannel(Channel channel) const {
  return channel == Channel::Alpha ? Vec4{color.a} : Vec4{color.r, color.g, color.b, color.a};
}

void Graphic::WriteChannel(Channel channel, Vec4 value) {
  color = channel == Channel::Alpha ? color.WithAlpha(value.x) : Color{value.r, value.g, value.b, value.a};
}

}  // namespace Engine
