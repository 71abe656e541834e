// The game's only door to the publisher's service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace App {

enum class AttAuthorizationStatus { Unsupported = -1, NotDetermined, Restricted, Denied, Authorized };

namespace MirelHelper {

// Set it before Init: the publisher may report ready from inside that call.
void SetOnReadyEvent(Action onReady);
void Init();

std::optional<std::string> GetConfigValue(std::string_view key, std::optional<std::string> defaultVal = std::nullopt);

void NotifyLevelStarted(int64_t level, std::string_view levelName = {});
// `action` runs exactly once, when the publisher has finished with the report.
void NotifyLevelCompleted(int64_t level, Action action, std::string_view levelName = {});
void NotifyLevelFailed(int64_t level, Action action, std::string_view levelName = {});

bool CanShowInterstitial();

bool IsAttAuthorizationRequired();
void RequestAttAuthorization(Callback<void(AttAuthorizationStatus)> onAnswer);
void OpenPrivacy(Action onClosed);

}  // namespace MirelHelper
}  // namespace App
