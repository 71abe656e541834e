#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Prelude.h"

namespace App {

// Plays the effects of its table by name.
class SoundSEBase : public Component {
 public:
  struct SeInfo {
    std::string name;
    // Effects share one source, so this also applies to those that are still sounding.
    float vol = 1;
    std::string clip;
  };

  void PlaySE(std::string_view seName);
  void StopSE();

  std::vector<SeInfo> se_list;

  auto Authored() { return std::tie(se_list); }

 private:
  void OnCreate() override;
};

}  // namespace App
