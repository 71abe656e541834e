/*
 * Replays the remembered state to another inner AI, skipping whatever was never set.
 */
#include "actor/ai/inner/PtpAI_TargetInnerEventBackup.h"

namespace App::Layer::Game::Actor {

void PtpAI_TargetInnerEventBackup::SendEventsFromBackData(PtpAI_TargetInnerEvent& ai) const {
  if (!_control) return;
  // Must come first: a boomerang builds its movement here, and the speed event uses the weapon set
  // that it hands over.
  ai.InitBody(*_control);
  if (_swingCycle) ai.SetSwingCycle(_swingCycle->first, _swingCycle->second);
  if (_hasWeapon) ai.OnCreateWeapon();
  if (_rotateSpeedAmp) ai.OnChangeRotateSpeedAmp(*_rotateSpeedAmp);
  if (_farDistance) ai.OnChangeWeaponFarDistance(*_farDistance);
  if (_swingMinSpeedRange) ai.SetSwingMinSpeedRange(_swingMinSpeedRange->near, _swingMinSpeedRange->far);
  if (_swingFarPointRange) ai.SetSwingFarPointRange(_swingFarPointRange->near, _swingFarPointRange->far);
}

}  // namespace App::Layer::Game::Actor
