/*
 * Turns the remote texts into one set of switches and answers every getter from that set. Read
 * looks at the preset first: a missing or blank one gives preset 0, "0" to "3" give fixed
 * combinations, and another text makes each switch read its own key. The result is kept per run,
 * so the switches cannot come from different reads. CacheAll replaces the whole set.
 */
#include "foundation/remote/GARemoteParamModel.h"

#include <optional>

#include "engine/core/PerRun.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/util/Text.h"

namespace App::Layer::Game::GARemoteParamModel {
namespace {

using GameAnalyticsHelper::GetRemoteConfig;

// The defaults are preset "0".
struct Switches {
  int abInt = 0;
  bool mapGimmick = false;
  bool collectingBooster = false;
  bool drawAndJoyStick = false;
  bool joyStick = true;
  eCameraMode cameraMode = eCameraMode::Lock;
  bool blockInterstitial = false;
  bool platformToPlatformMode = true;
  bool oldMoveAi = true;
  bool interstitialBetweenPlatform = false;
  bool aiHitCountDamageOnus = false;
  bool aiWeaponType = false;
  bool selectGet = false;
};

// Preset 3 differs from 2 only in its level design.
Switches FromPreset(int number) {
  // Each preset adds to the one before: 1 turns on `drawAndJoyStick`, and 2 adds the damage bonus,
  // weapon type and `selectGet`. Fields not named here keep the defaults above.
  return {.abInt = number,
          .drawAndJoyStick = number >= 1,
          .aiHitCountDamageOnus = number >= 2,
          .aiWeaponType = number >= 2,
          .selectGet = number >= 2};
}

// A missing value is not equal to "0", so the switch is on unless the remote text turns it off.
bool UnlessZero(std::string_view key) { return GetRemoteConfig(key) != "0"; }

// Only the exact text "1" turns the switch on, so "true" counts as off. `withoutValue` decides
// only when the key has no value.
bool OnlyForOne(std::string_view key, bool withoutValue) {
  const auto text = GetRemoteConfig(key);
  return text ? text == "1" : withoutValue;
}

// `abInt` is not set and stays 0. The fallbacks here belong to the keys and differ from preset 0:
// without any values, `drawAndJoyStick` and `selectGet` are on here but off there.
Switches FromOwnKeys() {
  return {.mapGimmick = OnlyForOne("mapGimmick", false),
          .collectingBooster = OnlyForOne("booster", false),
          .drawAndJoyStick = OnlyForOne("DrawAndJoystick", true),
          .joyStick = OnlyForOne("joystick", true),
          .cameraMode = GetRemoteConfig("cameraMode") == "normal" ? eCameraMode::Normal : eCameraMode::Lock,
          .blockInterstitial = OnlyForOne("blockInterstitial", false),
          .platformToPlatformMode = UnlessZero("ptp"),
          .oldMoveAi = UnlessZero("oldMoveAi"),
          .interstitialBetweenPlatform = OnlyForOne("adBetweenPlatform", false),
          .aiHitCountDamageOnus = UnlessZero("isAiHiDamageOnus"),
          .aiWeaponType = UnlessZero("isEnableWeaponType"),
          .selectGet = UnlessZero("isEnableSelectGet")};
}

Switches Read() {
  // GetRemoteConfig also gives nothing while remote values are not ready, and that ends in preset
  // 0 like a missing key.
  const std::string preset = GetRemoteConfig(AB_TEST_KEY).value_or("");
  if (IsBlank(preset)) return FromPreset(0);
  const std::optional<int> number = PresetNumber(preset);
  return number ? FromPreset(*number) : FromOwnKeys();
}

const Switches& Cached() {
  auto& switches = PerRun<std::optional<Switches>>();
  // The first getter fixes the switches. If it is asked before remote values are ready, preset 0
  // stays until CacheAll is called.
  if (!switches) switches = Read();
  return *switches;
}

}  // namespace

std::optional<int> PresetNumber(std::string_view text) {
  // The length check comes first, so an empty text is never indexed and "12" is not taken for 1.
  // "2" gives 2, and "4" gives nothing.
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') return std::nullopt;
  return text[0] - '0';
}

void CacheAll() { PerRun<std::optional<Switches>>() = Read(); }

int AbInt() { return Cached().abInt; }
bool PlatformToPlatformMode() { return Cached().platformToPlatformMode; }
bool IsEnableSelectGet() { return Cached().selectGet; }
bool IsEnableAiWeaponType() { return Cached().aiWeaponType; }
bool IsEnableAiAccumulationHitCountDamageOnus() { return Cached().aiHitCountDamageOnus; }
bool IsEnableInterstitialBetweenPlatform() { return Cached().interstitialBetweenPlatform; }
bool IsOldMoveAi() { return Cached().oldMoveAi; }
bool IsBlockInterstitial() { return Cached().blockInterstitial; }
bool IsEnableMapGimmick() { return Cached().mapGimmick; }
bool IsEnableCollectingBooster() { return Cached().collectingBooster; }
bool IsDrawAndJoyStick() { return Cached().drawAndJoyStick; }
bool IsJoyStickMode() { return Cached().joyStick; }
eCameraMode CameraMode() { return Cached().cameraMode; }

}  // namespace App::Layer::Game::GARemoteParamModel
