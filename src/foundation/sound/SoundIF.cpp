/*
 * Passes the game's sound calls on to the registered SoundManager and keeps the ad flags and the
 * player's switch for the run. The manager registers itself through SetManager when it is created,
 * and asks IsSoundOn in turn before it plays anything.
 */
#include "foundation/sound/SoundIF.h"

#include "engine/core/PerRun.h"
#include "foundation/sound/SoundManager.h"

namespace App::SoundIF {
namespace {

struct SoundState {
  Ref<SoundManager> manager;
  Callback<bool()> isSoundOn;
  bool isPausedForAd = false;
  bool playAfterAd = false;
};

SoundState& State() { return PerRun<SoundState>(); }
SoundManager* Manager() { return State().manager; }

}  // namespace

void PlaySE(std::string_view seName) {
  if (Manager() && !State().isPausedForAd) Manager()->PlaySE(seName);
}

void StopSEAll() {
  if (Manager()) Manager()->StopSEAll();
}

void ChangeBGM(std::string_view bgmName) {
  if (Manager()) Manager()->ChangeBGM(bgmName);
}

void PlayBGM() {
  if (Manager()) Manager()->PlayBGM();
}

void StopBGM(float fadeoutSec) {
  if (Manager()) Manager()->StopBGM(fadeoutSec);
}

void PauseForAd() {
  StopBGM(0);
  StopSEAll();
  // This flag holds back new effects only. The music is silenced by the stop above.
  State().isPausedForAd = true;
}

void UnPauseForAd() {
  // playAfterAd is not reset here, so it holds for later ads too until SetAdAfterPlayFlag changes
  // it.
  if (State().playAfterAd) PlayBGM();
  State().isPausedForAd = false;
}

void SetAdAfterPlayFlag(bool playAfterAd) { State().playAfterAd = playAfterAd; }

void SetSoundSwitch(Callback<bool()> isSoundOn) { State().isSoundOn = std::move(isSoundOn); }

bool IsSoundOn() { return State().isSoundOn(); }

void SetManager(SoundManager& manager) { State().manager = manager; }

}  // namespace App::SoundIF
