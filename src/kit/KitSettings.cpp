/*
 * Loads the kit's settings from JSON on first use and returns the same object for the rest of the
 * run.
 */
#include "kit/KitSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace App::VeskCollecting {

// Each name is both member and JSON key, and a missing key throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KitSettings, iOSAppleStoreId, iOSReviewURL, ShareURL_JP, ShareURL_EN, AppListURL_JP,
                                   AppListURL_EN, AddFriendURL)

const KitSettings& KitSettings::Current() {
  auto& settings = Engine::PerRun<std::optional<KitSettings>>();
  // If this throws, the optional stays empty and the next call reads again.
  if (!settings) settings = nlohmann::json::parse(Engine::Assets::Read("settings/Companion.json")).get<KitSettings>();
  return *settings;
}

}  // namespace App::VeskCollecting
