#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/sound/SoundBGM.h"
#include "foundation/sound/SoundSEBase.h"

namespace App {

// What stands behind SoundIF: it applies the player's switch and thins out effects that come in bursts.
class SoundManager : public Component {
 public:
  void PlaySE(std::string_view seName);
  void StopSEAll();
  void ChangeBGM(std::string_view bgmName);
  void PlayBGM();
  void StopBGM(float fadeoutSec);

  Ref<SoundSEBase> se;
  Ref<SoundBGM> bgm;

  auto Authored() { return std::tie(se, bgm); }

 private:
  void OnCreate() override;

  // When each effect was last let through.
  std::map<std::string, float> _prevCallTimes;
};

}  // namespace App
