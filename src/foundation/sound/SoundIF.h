// All of the game's sound. Every call does nothing until a scene has a SoundManager.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App {

class SoundManager;

namespace SoundIF {

inline constexpr std::string_view kMainTrack = "1001_BGM_1";

// Dropped while sound is off, during an ad, and within 0.05 s of the same effect.
void PlaySE(std::string_view seName);
void StopSEAll();

// Selects a track. The current one plays on undisturbed.
void ChangeBGM(std::string_view bgmName);
// Fades in after a short silence, from where the track was stopped.
void PlayBGM();
void StopBGM(float fadeoutSec);

void PauseForAd();
void UnPauseForAd();
// Whether the music comes back when an ad ends.
void SetAdAfterPlayFlag(bool playAfterAd);

// The player's switch lives in the save, which hands it over once loaded. Until then sound is off.
void SetSoundSwitch(Callback<bool()> isSoundOn);
bool IsSoundOn();
void SetManager(SoundManager& manager);

}  // namespace SoundIF
}  // namespace App
