/*
 * Chooses one source of remote values at Init, either the asset table or the publisher, and
 * answers later lookups from it. Init must come first: before it, lookups give nothing and the
 * custom dimension is not passed on. Level reports go to the publisher whichever source was
 * chosen.
 */
#include "foundation/remote/GameAnalyticsHelper.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GAEditorRemoteConfig.h"
#include "services/Services.h"

namespace App::GameAnalyticsHelper {
namespace {

struct AnalyticsState {
  bool isInitialize = false;
  // Present when the table takes the publisher's place.
  std::optional<GAEditorRemoteConfig> table;
};

AnalyticsState& State() { return PerRun<AnalyticsState>(); }

}  // namespace

void Init() {
  // The table is read and parsed before the flag below is set, so if that throws, the state stays
  // uninitialized.
  if (!Services::Analytics().IsSetUpFor("Android")) State().table.emplace(Assets::Read(GAEditorRemoteConfig::kAsset));
  State().isInitialize = true;
}

bool IsInitialize() { return State().isInitialize; }

// A table is ready as soon as Init is done; only the other source has to wait for analytics.
bool IsReadyRemoteConfigs() { return IsInitialize() && (State().table || Services::Analytics().IsRemoteConfigReady()); }

std::optional<std::string> GetRemoteConfig(std::string_view key) {
  // Logging which of the two conditions failed tells a call made before Init from one made too
  // early after it.
  if (!IsReadyRemoteConfigs()) {
    Log::Write(Log::Level::Info, IsInitialize() ? "Not Ready RemoteConfig" : "Not Finish Initialize");
    return std::nullopt;
  }
  return State().table ? State().table->Get(key) : MirelHelper::GetConfigValue(key);
}

void SetCustomDimension01(const std::optional<std::string>& value) {
  if (IsInitialize()) Services::Analytics().SetCustomDimension(value);
}

void ProgressionLevel(int levelNum, ProgressionStatus status, Action onFinish) {
  switch (status) {
    case ProgressionStatus::Start:
      MirelHelper::NotifyLevelStarted(levelNum);
      // The start report takes no callback, so the caller's is run here; the other reports hand it
      // to the publisher.
      return onFinish();
    case ProgressionStatus::Complete:
      return MirelHelper::NotifyLevelCompleted(levelNum, std::move(onFinish));
    case ProgressionStatus::Fail:
      return MirelHelper::NotifyLevelFailed(levelNum, std::move(onFinish));
    case ProgressionStatus::Undefined:
      return;
  }
}

}  // namespace App::GameAnalyticsHelper
