#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {

// What a track drives on its node.
enum class Channel {
  Position,  // added to the node's authored local position
  Rotation,  // Euler degrees, applied on top of its authored local rotation; may go past 360
  Scale,     // multiplies its authored local scale
  Active,    // 0 hides, 1 shows; holds each key's value
  Alpha,     // these three go to the first component on the node that animates them (see Animatable)
  Color,
  Value,
};

// Keyframed motion for the nodes below an Animator, by their paths from it ("" is the animator's own node).
struct Clip {
  template <class T>
  struct Key {
    float time = 0;
    T value{};
    EaseType ease = EaseType::InOutSine;  // of the way from the previous key to this one
  };
  struct Track {
    std::string path;
    Channel channel = Channel::Position;
    std::vector<Key<Vec4>> keys;

    Vec4 Sample(float time) const;
  };
  struct Event {
    float time = 0;
    int value = 0;
  };

  float seconds = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;

  // Keys in order of time.
  Clip& Move(std::string path, const std::vector<Key<Vec3>>& offsets);
  Clip& Rotate(std::string path, const std::vector<Key<Vec3>>& degrees);
  Clip& Scale(std::string path, const std::vector<Key<Vec3>>& factors);
  Clip& Grow(std::string path, const std::vector<Key<float>>& factors);  // the same scale on every axis
  Clip& Show(std::string path, const std::vector<Key<bool>>& shown);
  Clip& Fade(std::string path, const std::vector<Key<float>>& alphas);
  Clip& Tint(std::string path, const std::vector<Key<Color>>& colors);
  Clip& Slide(std::string path, const std::vector<Key<float>>& values);
  Clip& Fire(float time, int value = 0);
};

// A component whose alpha, colour or value clips can drive. Alpha and Value use x; Color is (r, g, b, a).
class Animatable {
 public:
  virtual bool Animates(Channel channel) const = 0;
  virtual Vec4 ReadChannel(Channel channel) const = 0;
  virtual void WriteChannel(Channel channel, Vec4 value) = 0;

 protected:
  ~Animatable() = default;
};

// A component on an Animator's node that hears the events of its clips.
class AnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(int value) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace Engine
