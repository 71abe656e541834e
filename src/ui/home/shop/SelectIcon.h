#pragma once

#include "engine/render/Sprite.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::AvatarSelect {

// One cell of a grid of items. Only its button is required: any other part that is missing is skipped.
class SelectIcon : public ManagedMonoUpdater {
 public:
  // Starts listening to the button, and leaves the cell shown and blank.
  void Init();
  void SetActiveIcon(bool active) { Show(_objWrap, active); }
  // The frame of the equipped item, and that of the previewed one.
  void SetActiveFrame(bool active) { Show(_objActiveFrame, active); }
  void SetActiveSubFrame(bool active) { Show(_objActiveSubFrame, active); }
  // The shade over an item that is not owned.
  void SetActiveMask(bool active) { Show(_objMask, active); }
  void SetActiveLockIcon(bool active) { Show(_objLock, active); }
  void SetImage(Sprite sprite);

  Action onClick;

 protected:
  void Show(const ObjectItem<Node>& part, bool active) const;

 private:
  ObjectItem<Node> _objWrap{"Wrap"};
  ObjectItem<Button> _objBtn{"Wrap/Button"};
  ObjectItem<Node> _objActiveFrame{"Wrap/ActiveFrame"};
  ObjectItem<Node> _objActiveSubFrame{"Wrap/ActiveSubFrame"};
  ObjectItem<Node> _objMask{"Wrap/Mask"};
  ObjectItem<Node> _objLock{"Wrap/Lock"};
  ObjectItem<Image> _objSelectImg{"Wrap/Cut/Img"};
};

// Adds a video badge, which dims while no video is ready.
class ShopSelectIcon : public SelectIcon {
 public:
  void SetActiveAd(bool active) { Show(_objAd, active); }
  void ManagedUpdate() override;

 private:
  ObjectItem<Node> _objAd{"Wrap/Ad"};
  ObjectItem<CanvasGroup> _objAdContentGroup{"Wrap/Ad/Content"};
};

}  // namespace App::Layer::Game::UI::AvatarSelect
