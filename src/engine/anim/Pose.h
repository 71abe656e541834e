#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/scene/Node.h"

namespace Engine {

// Everything that a graph's clips drive below one node, and the blend of clips that is written onto it.
class Pose {
 public:
  // Takes the nodes' present values as their rest. Tracks whose node is missing drive nothing.
  Pose(const AnimatorGraph& graph, Node& root);

  // A blend is Begin, Add for each clip (weights summing to 1), then Write.
  void Begin();
  void Add(const Clip& clip, float time, float weight);
  // `share` runs from 0, the pose last frozen, to 1, this blend.
  void Write(float share);
  // Keeps the pose last written, to fade from.
  void Freeze();

 private:
  // Values are relative to the rest for transforms (a rotation is a quaternion) and absolute for the others.
  struct Property {
    Ref<Node> node;
    Channel channel;
    Animatable* component = nullptr;
    Vec3 restVector{0};
    Quat restRotation;
    Vec4 neutral{0}, sum{0}, frozen{0}, written{0};
    float weight = 0;
  };

  static Property Bind(Node* node, Channel channel);
  static void Apply(Property& property, Vec4 value);

  std::vector<Property> _properties;
  std::unordered_map<const Clip*, std::vector<size_t>> _propertyOfTrack;
};

}  // namespace Engine
