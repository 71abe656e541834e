#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/system/BackButtonManager.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The screen over a reveal stage: a ribbon, the item's picture and a close button. It does not hide itself.
class GetAvatarUI : public ManagedMonoUpdaterWithUpdater {
 public:
  enum class eGetTextType { GetTheSkin, GetTheWeapon };

  void Init();
  // Neither the close button nor the back key works until it is over.
  void PlayFadeIn();
  void SelectGetText(eGetTextType type);

  Action OnRequestClose;

 private:
  void OnClickClose();
  bool OnClickBack();

  ObjectItem<Button> _objCloseButton{"Canvas/CloseButton"};
  ObjectItem<Node> _objRibbon{"Canvas/RibbonImage"};
  ObjectItem<Node> _objSkinText{"Canvas/GetText"};
  ObjectItem<Node> _objWeaponText{"Canvas/GetWeaponText"};
  ObjectItem<Node> _objCharTexTransform{"Canvas/Canvas/Mask/CharTex"};

  Sequence _fadeIn;
  BackButtonManager::BackButtonTask _backButtonTask;
};

// The same screen with a grey background.
class GetAvatarUIGrayout : public GetAvatarUI {};

}  // namespace App::Layer::Game::UI
