// The rules that remote configuration switches. Each is read once and then stays the same for the whole run.
// The A/B presets "0" to "3" decide them all; only under any other preset does a switch's own key count.
#pragma once

#include <optional>
#include <string_view>

namespace App::Layer::Game::GARemoteParamModel {

inline constexpr std::string_view AB_TEST_KEY = "Bouns_v1";

enum class eCameraMode { Normal, SlowEqualRotation, Lock };

// Nothing for a text that names no preset.
std::optional<int> PresetNumber(std::string_view text);

// Reads the preset and every switch anew. Without it, they are read when the first one is asked for.
void CacheAll();

// The preset's number, which picks the level design; 0 for a custom preset.
int AbInt();

// The platform mode rather than the arena.
bool PlatformToPlatformMode();
// The choose-one prize.
bool IsEnableSelectGet();
bool IsEnableAiWeaponType();
bool IsEnableAiAccumulationHitCountDamageOnus();
bool IsEnableInterstitialBetweenPlatform();
bool IsOldMoveAi();
bool IsBlockInterstitial();
bool IsEnableMapGimmick();
bool IsEnableCollectingBooster();
bool IsDrawAndJoyStick();
bool IsJoyStickMode();
// Whether the stat tables use their joystick variants.
inline bool IsJoyStickParamMode() { return IsDrawAndJoyStick() || IsJoyStickMode(); }
eCameraMode CameraMode();

}  // namespace App::Layer::Game::GARemoteParamModel
