/*
 * Turns a list of points into a textured band. Paint rounds the corners, cuts the line to the
 * drawn share and splits it at sharp turns; PaintRun then draws each piece from the nib picture as
 * a chain of quads with a cap at both ends.
 */
#include "engine/ui/Stroke.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/detail/Painter.h"

namespace Engine {
namespace {

constexpr int kSmoothingPasses = 2;
// A band would pinch at a sharper turn than this cosine, so the line ends there and begins again.
constexpr float kSharpTurn = 0.85f;

// Each pass replaces a segment by its points at a quarter and three quarters and keeps both ends,
// so n points become 2n: three points give 6, then 12. A lone point comes back doubled.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& points) {
  std::vector<Vec2> smooth{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    smooth.push_back(Lerp(points[i - 1], points[i], 0.25f));
    smooth.push_back(Lerp(points[i - 1], points[i], 0.75f));
  }
  smooth.push_back(points.back());
  return smooth;
}

// The way that the line runs at one of its points.
Vec2 Heading(std::span<const Vec2> run, size_t index) {
  const Vec2 heading = Normalized(run[std::min(index + 1, run.size() - 1)] - run[index > 0 ? index - 1 : 0]);
  return heading == Vec2{0} ? Vec2{1, 0} : heading;
}

}  // namespace

Vec4 Stroke::ReadChannel(Channel channel) const {
  return channel == Channel::Value ? Vec4{drawnShare} : Graphic::ReadChannel(channel);
}

void Stroke::WriteChannel(Channel channel, Vec4 value) {
  if (channel != Channel::Value) return Graphic::WriteChannel(channel, value);
  drawnShare = value.x;
}

void Stroke::Paint(Painter& painter, const Rect&) {
  if (points.empty() || drawnShare <= 0) return;
  std::vector<Vec2> line = points;
  for (int pass = 0; pass < kSmoothingPasses; ++pass) line = CutCorners(line);
  // Rounds up, so a share above zero keeps at least one point; half of 12 keeps 6.
  line.resize(static_cast<size_t>(std::ceil(line.size() * Clamp01(drawnShare))));
  // Equal neighbours have no direction between them, which the turn test below needs. This also
  // brings a doubled lone point back to one.
  line.erase(std::unique(line.begin(), line.end()), line.end());

  size_t start = 0;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    if (glm::dot(Normalized(line[i] - line[i - 1]), Normalized(line[i + 1] - line[i])) >= kSharpTurn) continue;
    PaintRun(painter, std::span(line).subspan(start, i - start + 1));
    // The turning point ends one run and starts the next, so their caps overlap there.
    start = i;
  }
  PaintRun(painter, std::span(line).subspan(start));
}

void Stroke::PaintRun(Painter& painter, std::span<const Vec2> run) const {
  const float pixelsPerNibUnit = nib ? painter.PixelsPerUnit() * width / nib.Size().x : 1;
  const Sprite::Region region = nib.GetRegion(pixelsPerNibUnit);

  // A cut across the line at one of its points, pushed along it by -1..1 radii for the two ends.
  using Rib = std::array<Painter::Corner, 2>;
  const auto ribAt = [&](size_t index, float push) -> Rib {
    const Vec2 ahead = Heading(run, index) * (width / 2);
    const Vec2 middle = run[index] + ahead * push;
    const Vec2 left{-ahead.y, ahead.x};
    // A push of -1 takes the picture's left edge, 0 its middle column and 1 its right edge, so the
    // ribs at the points stretch the middle along the line.
    const float u = Lerp(region.uvTopLeft.x, region.uvBottomRight.x, 0.5f + push / 2);
    return {{{middle + left, {u, region.uvTopLeft.y}, color}, {middle - left, {u, region.uvBottomRight.y}, color}}};
  };
  Rib last = ribAt(0, -1);
  const auto extendTo = [&](const Rib& next) {
    painter.Fan(region.texture, std::array{last[0], next[0], next[1], last[1]});
    last = next;
  };
  for (size_t i = 0; i < run.size(); ++i) extendTo(ribAt(i, 0));
  extendTo(ribAt(run.size() - 1, 1));
}

}  // namespace Engine
