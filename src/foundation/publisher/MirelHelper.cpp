/*
 * Passes the game's calls on to the publisher's service and turns its answers into the game's own
 * types. The only state kept here is the ready handler, which lives for one run; callbacks for
 * reports, consent and the privacy page are moved into the service's call.
 */
#include "foundation/publisher/MirelHelper.h"

#include "engine/core/PerRun.h"
#include "services/Services.h"

namespace App::MirelHelper {
namespace {

using Services::Publisher;

struct Handlers {
  Action onReady;
};

}  // namespace

void SetOnReadyEvent(Action onReady) { PerRun<Handlers>().onReady = std::move(onReady); }

void Init() {
  // The handler is looked up when the publisher reports, not when Init is called, so one that is
  // replaced in between still takes effect.
  Publisher().Initialize([] { PerRun<Handlers>().onReady(); });
}

std::optional<std::string> GetConfigValue(std::string_view key, std::optional<std::string> defaultVal) {
  auto value = Publisher().RemoteValue(key);
  // The default stands in only for a missing value; an empty text from the publisher is a value
  // and is returned.
  return value ? std::move(value) : std::move(defaultVal);
}

void NotifyLevelStarted(int64_t level, std::string_view levelName) { Publisher().ReportLevelStarted(level, levelName); }

void NotifyLevelCompleted(int64_t level, Action action, std::string_view levelName) {
  Publisher().ReportLevelCompleted(level, levelName, std::move(action));
}

void NotifyLevelFailed(int64_t level, Action action, std::string_view levelName) {
  Publisher().ReportLevelFailed(level, levelName, std::move(action));
}

bool CanShowInterstitial() { return Publisher().AllowsInterstitial(); }

bool IsAttAuthorizationRequired() { return Publisher().RequiresConsent(); }

void RequestAttAuthorization(Callback<void(AttAuthorizationStatus)> onAnswer) {
  Publisher().AskForConsent([onAnswer = std::move(onAnswer)](Services::ConsentStatus status) {
    // The cast goes by number, so both enums must keep the same values, from -1 for Unsupported to
    // 3 for Authorized.
    onAnswer(static_cast<AttAuthorizationStatus>(status));
  });
}

void OpenPrivacy(Action onClosed) { Publisher().ShowPrivacyPage(std::move(onClosed)); }

}  // namespace App::MirelHelper
