#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace App::Services {

enum class ConsentStatus { Unsupported = -1, NotDetermined, Restricted, Denied, Authorized };

// The publisher: remote values, level reports, the pacing of interstitials, consent and the privacy page.
class IPublisher {
 public:
  virtual ~IPublisher() = default;

  // `onReady` may run inside this call or any time later. Nothing else is valid before it has.
  virtual void Initialize(Engine::Action onReady) = 0;

  virtual std::optional<std::string> RemoteValue(std::string_view key) const = 0;

  // `onAnswered` runs exactly once.
  virtual void ReportLevelStarted(int64_t level, std::string_view name) = 0;
  virtual void ReportLevelCompleted(int64_t level, std::string_view name, Engine::Action onAnswered) = 0;
  virtual void ReportLevelFailed(int64_t level, std::string_view name, Engine::Action onAnswered) = 0;

  virtual bool AllowsInterstitial() const = 0;

  virtual bool RequiresConsent() const = 0;
  virtual void AskForConsent(Engine::Callback<void(ConsentStatus)> onAnswer) = 0;
  virtual void ShowPrivacyPage(Engine::Action onClosed) = 0;
};

}  // namespace App::Services
