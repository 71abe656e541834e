/*
 * Plays effects by their name in se_list, whose clips are preloaded on creation; an unknown name
 * is only logged.
 */
#include "foundation/sound/SoundSEBase.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace App {

void SoundSEBase::OnCreate() {
  for (const SeInfo& info : se_list) SoundEffects::Preload(info.clip);
}

void SoundSEBase::PlaySE(std::string_view seName) {
  const auto info = std::ranges::find(se_list, seName, &SeInfo::name);
  if (info == se_list.end()) return Log::Info("================ SE NOT FOUND [{}]", seName);
  // The volume is set without naming a clip, so each effect sets its own before it plays.
  SoundEffects::SetVolume(info->vol);
  SoundEffects::Play(info->clip);
}

void SoundSEBase::StopSE() { SoundEffects::StopAll(); }

}  // namespace App
