#pragma once

#include <string>

namespace App::VeskCollecting {

// Where the kit's buttons lead, from "settings/Companion.json".
struct KitSettings {
  // Read at first use. Throws when the file is missing or malformed.
  static const KitSettings& Current();

  std::string iOSAppleStoreId;
  std::string iOSReviewURL;  // "{id}" stands for the identifier
  std::string ShareURL_JP;
  std::string ShareURL_EN;
  std::string AppListURL_JP;
  std::string AppListURL_EN;
  std::string AddFriendURL;
};

}  // namespace App::VeskCollecting
