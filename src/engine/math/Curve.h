#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

// A smooth function through authored keys. It never overshoots a key and holds its end values outside them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  // Keys in order of time.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  bool Empty() const { return _keys.empty(); }

 private:
  float Slope(size_t index) const;

  std::vector<Key> _keys;
};

}  // namespace Engine
