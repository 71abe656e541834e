#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

// The base of the widgets that a player operates. It takes hits over its whole rectangle, even while it refuses them.
class Control : public PointerTarget {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(GetNode()); }
  bool TakesHits() const override { return true; }
  // `interactable`, and so is every canvas group above it.
  bool AcceptsInput() const;
  // Brings its parts in line with its state. Runs when it is shown and after each frame's late updates.
  virtual void UpdateLook() {}

  bool interactable = true;

  auto Authored() { return std::tie(interactable); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
