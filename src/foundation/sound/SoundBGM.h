#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "foundation/Prelude.h"

namespace App {

// One looping track with a delayed start and fades. A stopped track is only paused, and goes on from there.
class SoundBGMBase : public Component {
 public:
  enum class BgmState { Stop, Delay, FadeIn, Play, FadeOut };

  // Also while the music plays: it falls silent for the delay and fades in again.
  void PlayBgm();
  // Without a duration the music stops at once, for an ad may hold the frames right afterwards.
  void StopBgm(float duration);

  BgmState State() const { return _state; }
  const MusicSource& Source() const { return _source; }

  // Seconds.
  float BGM_DELAY_TIME = 0.5f;
  float BGM_FADE_IN_TIME = 5;
  float BGM_FADE_IN_TIME_UNPAUSE = 1;
  // The clip to begin with; may be empty.
  std::string bgm;
  float max_bgm_vol = 1;

  auto Authored() { return std::tie(BGM_DELAY_TIME, BGM_FADE_IN_TIME, BGM_FADE_IN_TIME_UNPAUSE, bgm, max_bgm_vol); }

 protected:
  // Leaves the music stopped; its next start is a first one.
  void LoadClip(const std::string& clip, float startSeconds);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  void Enter(BgmState state, float seconds);
  void BeginFadeIn();
  void StepFadeIn();
  void StepFadeOut();
  // Of the current delay or fade: 1 at its start, 0 at its end.
  float ShareLeft() const { return _duration > 0 ? _timer / _duration : 0; }

  MusicSource _source;
  BgmState _state = BgmState::Stop;
  float _timer = 0;
  float _duration = 0;
  bool _hasStarted = false;
  bool _resumeWithApp = false;
};

// The music player with its list of named tracks.
class SoundBGM : public SoundBGMBase {
 public:
  struct BgmInfo {
    std::string name;
    std::string clip;
  };

  // Nothing happens for the current track or an unknown one.
  void ChangeBGMClip(std::string_view bgmName, float playTime = 0);

  std::vector<BgmInfo> bgm_list;

  auto Authored() { return std::tuple_cat(SoundBGMBase::Authored(), std::tie(bgm_list)); }

 private:
  std::string _currentBgmName;
};

}  // namespace App
