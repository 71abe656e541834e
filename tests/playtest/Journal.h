#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
  Entries Take();

 private:
  // A long run repeats a few dozen texts tens of thousands of times between two calls, so each text is kept once and
  // the lists hold its number.
  using List = std::vector<uint32_t>;

  void Note(List& list, std::string_view text);
  std::vector<std::string> Spell(List& list) const;

  std::vector<std::string> _texts;
  std::unordered_map<std::string, uint32_t> _numbers;
  List _sounds, _vibrations, _ads, _reports;
};
