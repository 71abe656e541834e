/*
 * Runs start-up as a state machine in which ManagedUpdate takes one step per update: publisher,
 * analytics, remote parameters, models, then the finish callback. The order matters, since
 * LoadModels reads remote switches that ApplyRemoteParams caches first.
 */
#include "app/Startup.h"

#include <utility>

#include "data/GlobalModel.h"
#include "engine/core/Assets.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/publisher/MirelCrossPromoHelper.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"

namespace App {
namespace {

namespace Remote = Layer::Game::GARemoteParamModel;

// "A" to "D". It follows the publisher's value even when the switches come from the local table.
std::optional<std::string> AbLetter() {
  // Preset 0 becomes "A" and 2 becomes "C". A value without a preset gives no letter.
  const std::optional<int> preset = Remote::PresetNumber(*MirelHelper::GetConfigValue(Remote::AB_TEST_KEY, "0"));
  if (!preset) return std::nullopt;
  return std::string(1, static_cast<char>('A' + *preset));
}

void ApplyRemoteParams() {
  Remote::CacheAll();
  GameAnalyticsHelper::SetCustomDimension01(AbLetter());
  Ad::AdSingleton::Startup();
}

void LoadModels() {
  VibrateWrap::PreInit();
  VibrateWrap::CacheAll();
  GlobalModel::Init(Remote::PlatformToPlatformMode(), Remote::AbInt());
  // The vibration setting is handed over once, while sound asks for its setting through a
  // callback. Both read the user model, so GlobalModel::Init has to come first.
  VibrateWrap::SetMuteVibrate(GlobalModel::User().DisableVibrate);
  SoundIF::SetSoundSwitch([] { return !GlobalModel::User().DisableSound; });
}

}  // namespace

void Startup::Start(Action onFinish) {
  _onFinish = std::move(onFinish);
  SetState(eState::Brevane);
}

void Startup::SetState(eState state) {
  _lastState = std::exchange(_state, state);
  _isFirstPass = true;
}

void Startup::ManagedUpdate() {
  try {
    // The flag is cleared before the step runs, because the step may call SetState, which raises
    // it again for the next state. Clearing it afterwards would skip that state's first pass, and
    // the publisher or analytics would not be started.
    Step(std::exchange(_isFirstPass, false));
  } catch (const std::exception& error) {
    // Parking in None keeps a later update from repeating the failed step.
    SetState(eState::None);
    throw FatalError(fmt::format("The game cannot start: {}", error.what()));
  }
}

void Startup::Step(bool isFirstPass) {
  switch (_state) {
    case eState::None:
      return;
    case eState::Brevane:
      if (isFirstPass) StartPublisher();
      if (_isReadyBrevane) SetState(eState::ANALYTICS);
      return;
    case eState::ANALYTICS:
      // The first pass only starts analytics. Readiness is asked for from the next update on.
      if (isFirstPass) return GameAnalyticsHelper::Init();
      if (GameAnalyticsHelper::IsReadyRemoteConfigs()) SetState(eState::RemoteParamSetting);
      return;
    case eState::RemoteParamSetting:
      ApplyRemoteParams();
      return SetState(eState::Load);
    case eState::Load:
      LoadModels();
      return SetState(eState::Finish);
    case eState::Finish:
      // The state stays at Finish, so this check is what keeps the callback from running on every
      // update.
      if (isFirstPass) _onFinish();
      return;
    case eState::ATT:
      break;
  }
  throw std::out_of_range("unknown start-up step");
}

void Startup::StartPublisher() {
  // The handler goes in before Init, so an event raised during Init is not missed. The reference
  // is checked because the event may come after this object is gone.
  MirelHelper::SetOnReadyEvent([self = Ref(this)] {
    if (self) self->_isReadyBrevane = true;
  });
  MirelHelper::Init();
  MirelCrossPromoHelperAccess::Init();
}

}  // namespace App
