#pragma once

#include "engine/anim/Clip.h"
#include "engine/math/Color.h"

namespace Engine {

// A renderer's own colour, which clips can drive. Differing in it does not break a batch.
class Tinted : public Animatable {
 public:
  Color color;  // multiplies the vertex colours or the picture

  bool Animates(Channel channel) const override { return channel == Channel::Alpha || channel == Channel::Color; }
  Vec4 ReadChannel(Channel channel) const override;
  void WriteChannel(Channel channel, Vec4 value) override;

 protected:
  ~Tinted() = default;
};

}  // namespace Engine
