// The gate to remote configuration and to the reports of a level's progress.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace App::GameAnalyticsHelper {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// Where analytics is not set up for the phone, remote values come from a table among the assets instead.
void Init();
bool IsInitialize();
bool IsReadyRemoteConfigs();
std::optional<std::string> GetRemoteConfig(std::string_view key);

void SetCustomDimension01(const std::optional<std::string>& value);

// `levelNum` counts from 1. `onFinish` runs at once for a start, and otherwise when the publisher has answered.
void ProgressionLevel(int levelNum, ProgressionStatus status, Action onFinish = nullptr);

}  // namespace App::GameAnalyticsHelper
