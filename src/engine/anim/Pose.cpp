/*
 * Blends clips over the values that nodes had at rest and writes the result back. The constructor
 * merges tracks into one property per node and channel, so clips that drive the same thing share a
 * sum. Begin clears the sums, Add gathers weighted samples, and Write fills up with neutral, fades
 * from the frozen pose and applies. The graph must outlive the calls to Add, because clips are
 * looked up by address.
 */
#include "engine/anim/Pose.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpack(Vec4 v) { return glm::normalize(Quat{v.w, v.x, v.y, v.z}); }

// A quaternion and its negative are one rotation; blending wants the one on the near side.
Vec4 Facing(Vec4 value, Vec4 other, Channel channel) {
  return channel == Channel::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

Animatable* FindAnimatable(const Node& node, Channel channel) {
  for (const auto& component : node.Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (animatable && animatable->Animates(channel)) return animatable;
  }
  return nullptr;
}

}  // namespace

Pose::Pose(const AnimatorGraph& graph, Node& root) {
  for (const AnimatorGraph::State& state : graph.states) {
    for (const AnimatorGraph::Motion& motion : state.motions) {
      std::vector<size_t>& indices = _propertyOfTrack[&motion.clip];
      for (const Clip::Track& track : motion.clip.tracks) {
        Node* node = root.Find(track.path);
        const auto known = std::ranges::find_if(_properties, [&](const Property& property) {
          return property.channel == track.channel && property.node == node;
        });
        // Taken before the property is added: for a new one the index equals the present size, and
        // push_back may invalidate the iterator.
        indices.push_back(known - _properties.begin());
        if (known == _properties.end()) _properties.push_back(Bind(node, track.channel));
      }
    }
  }
}

Pose::Property Pose::Bind(Node* node, Channel channel) {
  Property property{node, channel};
  if (!node) return property;
  if (channel == Channel::Position) {
    property.restVector = node->LocalPosition();
  } else if (channel == Channel::Rotation) {
    property.restRotation = node->LocalRotation();
    property.neutral = Pack({});
  } else if (channel == Channel::Scale) {
    property.restVector = node->LocalScale();
    property.neutral = Vec4{1};
  } else if (channel == Channel::Active) {
    property.neutral = Vec4{node->IsActiveSelf() ? 1.f : 0.f};
  } else if ((property.component = FindAnimatable(*node, channel))) {
    property.neutral = property.component->ReadChannel(channel);
  }
  property.frozen = property.written = property.neutral;
  return property;
}

void Pose::Begin() {
  for (Property& property : _properties) {
    property.sum = Vec4{0};
    property.weight = 0;
  }
}

void Pose::Add(const Clip& clip, float time, float weight) {
  time = clip.loop ? Repeat(time, clip.seconds) : std::min(time, clip.seconds);
  const std::vector<size_t>& indices = _propertyOfTrack.at(&clip);
  for (size_t i = 0; i < indices.size(); ++i) {
    Property& property = _properties[indices[i]];
    Vec4 value = clip.tracks[i].Sample(time);
    if (property.channel == Channel::Rotation) value = Pack(Euler(Vec3{value}));
    property.sum += Facing(value, property.sum, property.channel) * weight;
    property.weight += weight;
  }
}

void Pose::Write(float share) {
  for (Property& property : _properties) {
    if (!property.node) continue;
    // Clips that leave a property alone count as neutral. If a clip of weight 0.25 scales to 2 and
    // the other has no such track, the result is 0.5 + 0.75 = 1.25.
    Vec4 value =
        property.sum + Facing(property.neutral, property.sum, property.channel) * (1 - Clamp01(property.weight));
    if (share < 1) value = LerpUnclamped(Facing(property.frozen, value, property.channel), value, share);
    // Apply needs the value written last time to tell how far something else has moved the node,
    // so the new one is stored only afterwards.
    Apply(property, value);
    property.written = value;
  }
}

// Takes what was last written, not what the blend was heading for, so a transition in mid-fade
// starts from the pose on show.
void Pose::Freeze() {
  for (Property& property : _properties) property.frozen = property.written;
}

void Pose::Apply(Property& property, Vec4 value) {
  Node& node = *property.node;
  // With a rest of 0 and 1 written, a node found at 6 gets a rest of 5, and a new value of 2 puts
  // it at 7.
  if (property.channel == Channel::Position) {
    // If something else has moved the node (a layout, a resized screen), its rest moves along.
    property.restVector += node.LocalPosition() - (property.restVector + Vec3{property.written});
    node.SetLocalPosition(property.restVector + Vec3{value});
  } else if (property.channel == Channel::Rotation) {
    node.SetLocalRotation(property.restRotation * Unpack(value));
  } else if (property.channel == Channel::Scale) {
    node.SetLocalScale(property.restVector * Vec3{value});
  } else if (property.channel == Channel::Active) {
    // A blend or a fade can give a fraction here; from 0.5 upwards the node is shown.
    node.SetActive(value.x >= 0.5f);
  } else if (property.component) {
    property.component->WriteChannel(property.channel, value);
  }
}

}  // namespace Engine
