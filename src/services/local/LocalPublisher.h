#pragma once

#include "services/IPublisher.h"

namespace App::Services {

// Serves the remote values of "services.json", reports to the log and shows its prompts in the game's own window.
class LocalPublisher : public IPublisher {
 public:
  // Game time from the start, or from the last full-screen ad, to the next interstitial.
  static constexpr float kInterstitialGapSeconds = 90;

  void Initialize(Engine::Action onReady) override;
  std::optional<std::string> RemoteValue(std::string_view key) const override;

  void ReportLevelStarted(int64_t level, std::string_view name) override;
  void ReportLevelCompleted(int64_t level, std::string_view name, Engine::Action onAnswered) override;
  void ReportLevelFailed(int64_t level, std::string_view name, Engine::Action onAnswered) override;

  bool AllowsInterstitial() const override;

  bool RequiresConsent() const override;
  void AskForConsent(Engine::Callback<void(ConsentStatus)> onAnswer) override;
  void ShowPrivacyPage(Engine::Action onClosed) override;

  // What a tap on the cross-promotion tile does.
  static void OpenPromotion();

 private:
  float _lastAdTime = 0;
};

}  // namespace App::Services
