#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace App::GameAnalyticsHelper {

// Remote values from an XML table, for builds that analytics is not set up for.
class GAEditorRemoteConfig {
 public:
  static constexpr std::string_view kAsset = "settings/GARemoteConfigDebug.xml";

  // Items that name another version of the game are left out. Throws a FatalError for a malformed table.
  explicit GAEditorRemoteConfig(std::string_view xml);

  std::optional<std::string> Get(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace App::GameAnalyticsHelper
