#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A smooth line with round ends that follows a list of points in its node's own space. A single point is a dot.
class Stroke : public Graphic {
 public:
  void Paint(Painter& painter, const Rect& rect) override;

  // Clips drive `drawnShare` as the stroke's value.
  bool Animates(Channel channel) const override { return channel == Channel::Value || Graphic::Animates(channel); }
  Vec4 ReadChannel(Channel channel) const override;
  void WriteChannel(Channel channel, Vec4 value) override;

  std::vector<Vec2> points;
  // A round picture: its halves are the ends, and its middle is pulled along the line. A clear margin smooths the
  // edges.
  Sprite nib;
  float width = 10;
  float drawnShare = 1;  // of the points, from the first

  auto Authored() { return std::tuple_cat(Graphic::Authored(), std::tie(points, nib, width, drawnShare)); }

 private:
  void PaintRun(Painter& painter, std::span<const Vec2> run) const;
};

}  // namespace Engine
