/*
 * Stands in for a publisher's backend with the service settings, the activity log and modal
 * screens. Initialize must run before the interstitial pacing means anything: it hooks the ad
 * events that move _lastAdTime, which AllowsInterstitial then reads. The consent and privacy
 * prompts hand their callbacks to a ModalScreen, which runs one when the player closes it.
 */
#include "services/local/LocalPublisher.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/platform/Links.h"
#include "services/Services.h"
#include "services/local/Activity.h"
#include "services/local/ModalScreen.h"
#include "services/local/Screens.h"
#include "services/local/ServiceSettings.h"

namespace App::Services {

using namespace Engine;

namespace {

constexpr const char* kAllowPath = "Panel/Allow";
constexpr const char* kDenyPath = "Panel/Deny";
constexpr const char* kClosePath = "Panel/Close";

void ReportLevel(int64_t level, std::string_view name, std::string_view outcome) {
  // The space after the name is written only when there is a name: level 3 gives "level 3
  // completed" without one and "level 3 Cave completed" with "Cave".
  Announce(Activity::Report, fmt::format("level {} {}{}{}", level, name, name.empty() ? "" : " ", outcome));
}

}  // namespace

void LocalPublisher::Initialize(Action onReady) {
  // Run once at once, so that the first gap counts from initialization, and then by each ad event
  // below. The handlers hold `this`, and a second Initialize would add them again.
  const Action restartPacing = [this] { _lastAdTime = Time::Now(); };
  restartPacing();
  Ads().rewarded.closed.Add(restartPacing);
  Ads().interstitial.closed.Add(restartPacing);
  // A screen stays up when its interstitial fails, and would ask for another one for ever.
  Ads().interstitial.showFailed.Add(restartPacing);
  onReady();
}

std::optional<std::string> LocalPublisher::RemoteValue(std::string_view key) const {
  const auto& values = ServiceSettings::Current().remote;
  // The map's transparent comparison lets the view be looked up without building a string. A key
  // that is present with an empty value returns an empty string, not nullopt.
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void LocalPublisher::ReportLevelStarted(int64_t level, std::string_view name) { ReportLevel(level, name, "started"); }

void LocalPublisher::ReportLevelCompleted(int64_t level, std::string_view name, Action onAnswered) {
  ReportLevel(level, name, "completed");
  AnswerLater(std::move(onAnswered));
}

void LocalPublisher::ReportLevelFailed(int64_t level, std::string_view name, Action onAnswered) {
  ReportLevel(level, name, "failed");
  AnswerLater(std::move(onAnswered));
}

// The gap counts from the closing of an ad, not from its opening. After one closed at 100 s, 189 s
// is still refused and 190 s is allowed.
bool LocalPublisher::AllowsInterstitial() const { return Time::Now() - _lastAdTime >= kInterstitialGapSeconds; }

bool LocalPublisher::RequiresConsent() const { return ServiceSettings::Current().consentRequired; }

void LocalPublisher::AskForConsent(Callback<void(ConsentStatus)> onAnswer) {
  if (!RequiresConsent()) return onAnswer(ConsentStatus::Unsupported);
  // The outer lambda borrows `onAnswer` only while this method runs. The one it returns keeps its
  // own copy, because the prompt is answered after this method has returned.
  const auto answer = [&onAnswer](ConsentStatus status) {
    return [onAnswer, status] {
      Announce(Activity::Report, status == ConsentStatus::Authorized ? "consent given" : "consent refused");
      onAnswer(status);
    };
  };
  ModalScreen& prompt = ModalScreen::Open(Screens::kConsentPrompt);
  prompt.AnswerWith(kAllowPath, answer(ConsentStatus::Authorized));
  // As the dismiss button, Deny also answers for the back key, so leaving the prompt that way
  // counts as a refusal.
  prompt.DismissWith(kDenyPath, answer(ConsentStatus::Denied));
}

void LocalPublisher::ShowPrivacyPage(Action onClosed) {
  ModalScreen::Open(Screens::kPrivacyPage).DismissWith(kClosePath, onClosed);
}

void LocalPublisher::OpenPromotion() { Links::Open(ServiceSettings::Current().promotionUrl); }

}  // namespace App::Services
