/*
 * Registers itself with SoundIF, then hands effects to `se` and music to `bgm`, starting either
 * only while the player's switch is on.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/sound/SoundIF.h"

namespace App {

void SoundManager::OnCreate() { SoundIF::SetManager(*this); }

void SoundManager::PlaySE(std::string_view seName) {
  constexpr float kLimitIntervalSec = 0.05f;
  if (!SoundIF::IsSoundOn()) return;
  const auto [previous, isFirst] = _prevCallTimes.try_emplace(std::string(seName));
  // A dropped call does not renew the time, so a steady burst still sounds about every 0.05 s.
  if (!isFirst && Time::Now() < previous->second + kLimitIntervalSec) return;
  previous->second = Time::Now();
  se->PlaySE(seName);
}

void SoundManager::StopSEAll() { se->StopSE(); }

void SoundManager::ChangeBGM(std::string_view bgmName) { bgm->ChangeBGMClip(bgmName); }

void SoundManager::PlayBGM() {
  if (SoundIF::IsSoundOn()) bgm->PlayBgm();
}

void SoundManager::StopBGM(float fadeoutSec) { bgm->StopBgm(fadeoutSec); }

}  // namespace App
