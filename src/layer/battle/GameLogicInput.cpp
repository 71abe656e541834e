/*
 * Keeps the visible control and the input gates in line with two values, the mode and the current
 * control. Every change of mode, control or activity ends in UpdateView, which pushes the whole
 * picture to the UI, while Update polls the control in use. Init has to come first, since the rest
 * works through the UI it stores.
 */
#include "layer/battle/GameLogicInput.h"

#include "engine/platform/Input.h"
#include "ui/battle/FrontUIV6.h"

namespace App::Layer::Game::GameLogicModule {

void GameLogicInput::Init(UI::FrontUIV6& frontUi, Node* cameraTransform) {
  _frontUi = frontUi;
  _pcInputController.Init(cameraTransform, &frontUi.GetJoyPad());
}

void GameLogicInput::ReadyExternals() {
  const auto bind = [this](Event<>& button, eInputUI control) {
    // Clearing first means that binding again leaves one handler, not two.
    button.Clear();
    button.Add([this, control] {
      if (IsOpen()) SwitchTo(control);
    });
  };
  bind(_frontUi->OnRequestToDraw, eInputUI::Draw);
  bind(_frontUi->OnRequestToJoyStick, eInputUI::JoyStick);
  _frontUi->SetIsEnableDrawLineInputUpdate([this] { return IsOpen() && Shows(eInputUI::Draw); });
  _pcInputController.PermitIsEnableUpdate = [this] { return IsOpen() && Shows(eInputUI::JoyStick); };
  _pcInputController.ReadyExternals();
  UpdateView();
}

void GameLogicInput::SetInputMode(eInputMode mode) {
  _inputMode = mode;
  _inputUI = mode == eInputMode::DrawOnly ? eInputUI::Draw : eInputUI::JoyStick;
  UpdateView();
}

void GameLogicInput::SetUIActive(bool active) {
  _uiActive = active;
  UpdateView();
}

void GameLogicInput::OnCreatedNewWeapon() { SwitchTo(eInputUI::JoyStick); }

void GameLogicInput::SwitchTo(eInputUI control) {
  // In the single-control modes a new weapon changes nothing. Staying on the same control also
  // skips UpdateView, which would reset the stick.
  if (_inputMode != eInputMode::JoyStickAndDraw || _inputUI == control) return;
  _inputUI = control;
  UpdateView();
}

void GameLogicInput::UpdateView() {
  const bool canSwitch = _inputMode == eInputMode::JoyStickAndDraw;
  _pcInputController.Reset();
  // The button offers the other control: with the joystick showing, only the draw button is
  // visible. While inactive, both are hidden.
  _frontUi->SetVisibleToDrawBtn(canSwitch && Shows(eInputUI::JoyStick));
  _frontUi->SetVisibleToJoyStickBtn(canSwitch && Shows(eInputUI::Draw));
  _frontUi->DrawLine(Shows(eInputUI::Draw), IsEnableDrawLineHistory);
  _frontUi->JoyPad(Shows(eInputUI::JoyStick));
}

void GameLogicInput::Update() {
  if (_inputUI == eInputUI::Draw) {
    _pcInputController.Reset();
  } else {
    _pcInputController.Update();
  }
  if (!IsOpen()) return;
  _isDrawing = Shows(eInputUI::Draw) && _frontUi->IsDrawLineTaping();
  _isJoystickUsing = Shows(eInputUI::JoyStick) && Input::IsTouching();
}

void GameLogicInput::Reset() {
  _pcInputController.Reset();
  _frontUi->ClearDrawLineHistory();
}

}  // namespace App::Layer::Game::GameLogicModule
