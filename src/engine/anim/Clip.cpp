/*
 * Builds keyframed tracks and reads values out of them. The authoring calls widen their keys to
 * four components through one helper, so Sample deals with a single kind of key, and they return
 * the clip for chaining. Keys must be given in order of time, since nothing sorts them and Sample
 * uses a binary search.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace Engine {
namespace {

Vec4 Widen(Vec3 v) { return {v, 0}; }
Vec4 Widen(float value) { return Vec4{value}; }
Vec4 Widen(const Color& color) { return {color.r, color.g, color.b, color.a}; }

template <class T>
Clip& AddTrack(Clip& clip, std::string path, Channel channel, const std::vector<Clip::Key<T>>& keys) {
  // An empty list adds no track, as Sample reads a first key without checking that there is one.
  if (keys.empty()) return clip;
  Clip::Track& track = clip.tracks.emplace_back(Clip::Track{std::move(path), channel});
  for (const Clip::Key<T>& key : keys) track.keys.push_back({key.time, Widen(key.value), key.ease});
  return clip;
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const {
  // Finds the first key later than the given time. With values 0 at 0 s and 10 at 1 s, time 0.5
  // under InOutSine gives 5. Where two keys share a time the later one wins, which makes a jump.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec4>::time);
  if (next == keys.begin()) return next->value;
  const Key<Vec4>& last = *(next - 1);
  if (next == keys.end() || channel == Channel::Active) return last.value;
  return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Clip& Clip::Move(std::string path, const std::vector<Key<Vec3>>& offsets) {
  return AddTrack(*this, std::move(path), Channel::Position, offsets);
}
Clip& Clip::Rotate(std::string path, const std::vector<Key<Vec3>>& degrees) {
  return AddTrack(*this, std::move(path), Channel::Rotation, degrees);
}
Clip& Clip::Scale(std::string path, const std::vector<Key<Vec3>>& factors) {
  return AddTrack(*this, std::move(path), Channel::Scale, factors);
}
Clip& Clip::Grow(std::string path, const std::vector<Key<float>>& factors) {
  return AddTrack(*this, std::move(path), Channel::Scale, factors);
}
Clip& Clip::Show(std::string path, const std::vector<Key<bool>>& shown) {
  return AddTrack(*this, std::move(path), Channel::Active, shown);
}
Clip& Clip::Fade(std::string path, const std::vector<Key<float>>& alphas) {
  return AddTrack(*this, std::move(path), Channel::Alpha, alphas);
}
Clip& Clip::Tint(std::string path, const std::vector<Key<Color>>& colors) {
  return AddTrack(*this, std::move(path), Channel::Color, colors);
}
Clip& Clip::Slide(std::string path, const std::vector<Key<float>>& values) {
  return AddTrack(*this, std::move(path), Channel::Value, values);
}
Clip& Clip::Fire(float time, int value) {
  events.push_back({time, value});
  return *this;
}

}  // namespace Engine
