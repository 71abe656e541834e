#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace App::Services {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual bool IsSetUpFor(std::string_view platform) const = 0;
  virtual bool IsRemoteConfigReady() const = 0;
  // The label by which this player's reports are grouped.
  virtual void SetCustomDimension(const std::optional<std::string>& value) = 0;
};

}  // namespace App::Services
