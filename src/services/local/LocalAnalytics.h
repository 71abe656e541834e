/*
 * Answers analytics queries from the service settings and writes the custom dimension to the
 * activity log, with no state of its own.
 */
#pragma once

#include <algorithm>

#include "services/IAnalytics.h"
#include "services/local/Activity.h"
#include "services/local/ServiceSettings.h"

namespace App::Services {

// Analytics that reports to the log.
class LocalAnalytics : public IAnalytics {
 public:
  bool IsSetUpFor(std::string_view platform) const override {
    // The match is exact, including case. With the default list "Android" is set up and "android"
    // is not; an empty list sets up nothing.
    return std::ranges::count(ServiceSettings::Current().analyticsPlatforms, platform) > 0;
  }
  bool IsRemoteConfigReady() const override { return true; }
  void SetCustomDimension(const std::optional<std::string>& value) override {
    Announce(Activity::Report, "dimension " + value.value_or("none"));
  }
};

}  // namespace App::Services
