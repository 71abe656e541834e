/*
 * Runs one music track as a state machine: PlayBgm leads through Delay and FadeIn to Play, StopBgm
 * through FadeOut to Stop. Enter sets a state together with its time, which OnUpdate counts down
 * before it makes the step. SoundBGM adds the choice of a track by name.
 */
#include "foundation/sound/SoundBGM.h"

#include <algorithm>
#include <utility>

namespace App {

void SoundBGMBase::PlayBgm() {
  Enter(BgmState::Delay, BGM_DELAY_TIME);
  _source.Pause();
}

void SoundBGMBase::StopBgm(float duration) {
  Enter(BgmState::FadeOut, duration);
  if (duration <= 0) StepFadeOut();
}

void SoundBGMBase::LoadClip(const std::string& clip, float startSeconds) {
  Enter(BgmState::Stop, 0);
  _hasStarted = false;
  _source.Load(clip, startSeconds);
}

void SoundBGMBase::OnCreate() {
  if (!bgm.empty()) LoadClip(bgm, 0);
}

void SoundBGMBase::OnUpdate() {
  _timer = std::max(_timer - Time::Delta(), 0.f);
  if (_state == BgmState::FadeIn) {
    StepFadeIn();
  } else if (_state == BgmState::FadeOut) {
    StepFadeOut();
  } else if (_state == BgmState::Delay && _timer <= 0) {
    BeginFadeIn();
  }
}

void SoundBGMBase::OnAppPause(bool paused) {
  if (paused) {
    // Added with |= because a second pause in a row finds the source already silent, and would
    // otherwise forget that the music was playing.
    _resumeWithApp |= _source.IsPlaying();
    _source.Pause();
  } else if (std::exchange(_resumeWithApp, false)) {
    _source.Resume();
  }
}

void SoundBGMBase::Enter(BgmState state, float seconds) {
  _state = state;
  _timer = _duration = seconds;
}

void SoundBGMBase::BeginFadeIn() {
  _source.SetVolume(0);
  if (std::exchange(_hasStarted, true)) {
    Enter(BgmState::FadeIn, BGM_FADE_IN_TIME_UNPAUSE);
    _source.Resume();
  } else {
    Enter(BgmState::FadeIn, BGM_FADE_IN_TIME);
    _source.Play();
  }
}

void SoundBGMBase::StepFadeIn() {
  // With 2 of 5 seconds left and a maximum of 1, the volume is 0.6.
  _source.SetVolume(max_bgm_vol * (1 - ShareLeft()));
  if (_timer <= 0) _state = BgmState::Play;
}

// Stopped over 2 seconds at volume 0.4 with a maximum of 1, the music holds 0.4 for 1.2 seconds
// and then falls.
void SoundBGMBase::StepFadeOut() {
  // Never upwards: a fade-out that begins during a fade-in waits until its line comes down to the volume.
  if (_duration > 0) _source.SetVolume(std::min(_source.Volume(), max_bgm_vol * ShareLeft()));
  if (_timer > 0) return;
  _state = BgmState::Stop;
  _source.Pause();
}

void SoundBGM::ChangeBGMClip(std::string_view bgmName, float playTime) {
  const auto track = std::ranges::find(bgm_list, bgmName, &BgmInfo::name);
  if (bgmName == _currentBgmName || track == bgm_list.end()) return;
  // LoadClip leaves the music stopped, so PlayBgm must follow before the new track is heard.
  LoadClip(track->clip, std::max(playTime, 0.f));
  _currentBgmName = bgmName;
}

}  // namespace App
