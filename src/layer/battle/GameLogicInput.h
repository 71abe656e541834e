#pragma once

#include "actor/PcInputController.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {
class FrontUIV6;
}

namespace App::Layer::Game::GameLogicModule {

// Decides which control is on screen, the drawing line or the joystick, and when each of them may take input.
class GameLogicInput {
 public:
  enum class eInputMode { JoyStickOnly, DrawOnly, JoyStickAndDraw };
  enum class eInputUI { JoyStick, Draw };

  // The stick's directions are turned by `cameraTransform`.
  void Init(UI::FrontUIV6& frontUi, Node* cameraTransform);
  // Takes over the control layer's gates and mode buttons.
  void ReadyExternals();
  // Once in each step in which the player has a control.
  void Update();
  void OnCreatedNewWeapon();
  void Reset();

  // Either of these drops a stroke that is being drawn.
  void SetInputMode(eInputMode mode);
  void SetUIActive(bool active);

  eInputMode InputMode() const { return _inputMode; }
  eInputUI InputUI() const { return _inputUI; }
  bool UIActive() const { return _uiActive; }
  bool IsDrawing() const { return _isDrawing; }
  bool IsJoystickUsing() const { return _isJoystickUsing; }
  Actor::PcInputController& PcInputController() { return _pcInputController; }

  Callback<bool()> IsEnableInputUpdate;  // empty: always
  bool IsEnableDrawLineHistory = false;

 private:
  bool IsOpen() const { return !IsEnableInputUpdate || IsEnableInputUpdate(); }
  bool Shows(eInputUI control) const { return _uiActive && _inputUI == control; }
  void SwitchTo(eInputUI control);
  void UpdateView();

  Ref<UI::FrontUIV6> _frontUi;
  Actor::PcInputController _pcInputController;
  eInputMode _inputMode = eInputMode::JoyStickOnly;
  eInputUI _inputUI = eInputUI::JoyStick;
  bool _uiActive = false;
  bool _isDrawing = false;
  bool _isJoystickUsing = false;
};

}  // namespace App::Layer::Game::GameLogicModule
