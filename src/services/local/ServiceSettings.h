#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace App::Services {

// What the local services do, from the optional file "services.json" in the config folder. See examples/.
struct ServiceSettings {
  enum class AdSupply {
    Fill,  // there is always an ad
    None,  // there never is one
    Fail,  // ads load, but every show fails
  };

  // Read at first use. A malformed file gets one line in the log, and the defaults.
  static const ServiceSettings& Current();

  std::map<std::string, std::string, std::less<>> remote;
  AdSupply ads = AdSupply::Fill;
  bool consentRequired = false;
  std::vector<std::string> analyticsPlatforms{"Android"};
  // Where the cross-promotion tile leads.
  std::string promotionUrl = "https://games.example.com/pebblewink";
};

}  // namespace App::Services
