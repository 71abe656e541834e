#pragma once

#include <string>
#include <utility>
#include <vector>

// What the run has played, shown and reported. It listens from the moment of the first PerRun<Journal>().
class Journal {
 public:
  struct Entries {
    std::vector<std::string> sounds;      // "15_tap", "1001_BGM_1"
    std::vector<std::string> vibrations;  // "20 ms at 255"
    std::vector<std::string> ads;         // "rewarded shown Skip_Level", "interstitial closed"
    std::vector<std::string> reports;     // "level 3 completed", "link https://..."
  };

  Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Everything since the last call.
  Entries Take() { return std::exchange(_entries, {}); }

 private:
  Entries _entries;
};
