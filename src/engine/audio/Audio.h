// Sound. A clip is a WAV file among the assets, named by its path. Without an audio device, or in a run that may not
// use one, everything here behaves the same and is silent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Engine {

// Short clips, which overlap freely and share one volume.
namespace SoundEffects {
// Decodes a clip ahead of its first use. Throws a FatalError that names a missing or unreadable file.
void Preload(const std::string& clip);
void Play(const std::string& clip);
void SetVolume(float volume);
void StopAll();
}  // namespace SoundEffects

// A track that loops, streamed from its file. Only one can be heard at a time: the one started last.
class MusicSource {
 public:
  MusicSource();
  ~MusicSource();
  MusicSource(const MusicSource&) = delete;
  MusicSource& operator=(const MusicSource&) = delete;

  // Stops what is playing. Throws a FatalError that names a missing or unreadable file.
  void Load(const std::string& clip, float startSeconds = 0);
  // From the start position. Nothing happens without a clip.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const { return _state == State::Playing; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  enum class State { Stopped, Playing, Paused };
  struct Stream;

  std::string _clip;
  std::unique_ptr<Stream> _stream;  // null when silent
  State _state = State::Stopped;
  float _startSeconds = 0;
  float _volume = 1;
};

// Raised with the clip each time an effect or a track starts, whether or not it can be heard.
Event<std::string_view>& OnClipStarted();

}  // namespace Engine
