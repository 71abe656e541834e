#pragma once

#include "engine/anim/Clip.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The root of a tree of UI nodes, which are painted parents first and then in child order. A canvas inside another
// one is a tree of its own.
class Canvas final : public Component {
 public:
  // Covers the screen, scaled so that `referenceSize` just fits: the rectangle grows taller on tall screens and wider
  // on wide ones. World positions below it are screen pixels. Higher orders are painted later and hit first.
  Canvas& SetOverlay(Vec2 referenceSize, int order);
  // Stands in the scene, readable from its node's -z side, and takes no hits. Scale the node to size it.
  Canvas& SetWorldSpace(int order = 0);

  bool IsOverlay() const { return _isOverlay; }
  int Order() const { return _order; }
  Vec2 ReferenceSize() const { return _referenceSize; }
  // Screen pixels for each canvas unit; 1 in world space.
  float ScaleFactor() const;
  // Follows the screen's size. The frame loop does this for every visible canvas.
  void FitToScreen();

  auto Authored() { return std::tie(_isOverlay, _referenceSize, _order); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _isOverlay = false;
  Vec2 _referenceSize{1};
  int _order = 0;
};

// Applies to its node and everything below it. Fading out does not stop hits: clear `takesHits` for that.
class CanvasGroup final : public Component, public Animatable {
 public:
  bool Animates(Channel channel) const override { return channel == Channel::Alpha; }
  Vec4 ReadChannel(Channel) const override { return Vec4{alpha}; }
  void WriteChannel(Channel, Vec4 value) override { alpha = value.x; }

  float alpha = 1;
  bool interactable = true;
  bool takesHits = true;

  auto Authored() { return std::tie(alpha, interactable, takesHits); }
};

// Cuts the drawing and the hits of its node and everything below it to the node's upright screen rectangle.
class RectMask final : public Component {};

}  // namespace Engine
