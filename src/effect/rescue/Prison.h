#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game {

// A saved local pose.
struct TransformData {
  static TransformData Build(Node& target);
  // Does nothing when the target is gone.
  void Restore() const;

  Ref<Node> Target;
  Vec3 DefaultLocalPosition{0};
  Quat DefaultLocalRotation;
  Vec3 DefaultLocalScale{1};
};

// The cage itself. Its children named "Pole..." topple outwards about their feet, and "Ceil..." flies off.
class PrisonModel : public Component {
 public:
  // Remembers the whole cage.
  void Init();
  Sequence DoBreak();
  // A break that is still running is not stopped.
  void ResetBreak();

 private:
  Sequence Topple(Node& pole) const;

  TransformData _ceil;
  std::vector<TransformData> _poles;
};

// Hoists and lowers the cage.
class Prison : public Component {
 public:
  static constexpr float PrisonYHigh = 8;
  static constexpr float PrisonYMid = 2;
  static constexpr float PrisonYMidLow = 2;
  static constexpr float PrisonYLoseLow = 0.05f;
  static constexpr float PrisonYLow = 0;

  void Init();
  void SetY(float y) { GetNode().SetLocalPosition({0, y, 0}); }
  Tween DoMove(float toY, float seconds);

  // Where the prisoner stands. Either may be missing.
  Node* ModelPoint() const { return _modelPoint.Get(this); }
  PrisonModel* Model() const { return _prisonModel.Get(this); }

 private:
  ObjectItem<Node> _modelPoint{"ModelPoint"};
  ObjectItem<PrisonModel> _prisonModel{"PrisonModel"};
};

}  // namespace App::Layer::Game
