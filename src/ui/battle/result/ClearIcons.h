// The marks that the arena's stage strip puts on stages that have been won.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

class IClearIcon {
 public:
  virtual ~IClearIcon() = default;

  // As cleared, or as not cleared, at once.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual Sequence ShowSequence() = 0;
};

// A tick that is stamped on and sends out a ring.
class ZakoClearIcon final : public IClearIcon {
 public:
  explicit ZakoClearIcon(Node& root) : Root(root) {}

  void Show() override { Pose(kOne); }
  void Hide() override { Pose(kZero); }
  Sequence ShowSequence() override;

 private:
  void Pose(Vec3 iconScale);

  ObjectItem<CanvasGroup> _objEff{"wrap/Eff"};
  ObjectItem<Node> _objIcon{"wrap/Icon"};
  Ref<Node> Root;
};

// A cross, drawn one stroke at a time.
class BossClearIcon final : public IClearIcon {
 public:
  explicit BossClearIcon(Node& root) : Root(root) {}

  void Show() override { Pose(1); }
  void Hide() override { Pose(0); }
  Sequence ShowSequence() override;

 private:
  void Pose(float length);

  ObjectItem<Node> _objBatsu1{"wrap/batsu"};
  ObjectItem<Node> _objBatsu2{"wrap/batsu1"};
  Ref<Node> Root;
};

}  // namespace App::Layer::Game::UI
