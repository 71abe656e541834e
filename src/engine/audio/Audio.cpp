/*
 * Plays short effects and looping tracks through SDL_mixer, on a device that the per-run Mixer
 * opens when it is first asked for. Both kinds of clip are loaded through Mixer::Load, which
 * checks the file before it looks at the device. Decoded effects stay in the Mixer's map until the
 * run ends, while each MusicSource owns its own stream. Without a device the loaded pointers are
 * null: the SDL calls are skipped, but states still change and OnClipStarted is still raised.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectVoices = 24;
constexpr int kAllVoices = -1;
constexpr int kLoopForever = -1;

// Rounds to the nearest of the mixer's steps, so 0.5 gives 64 of 128. The clamp also matters
// because SDL_mixer takes a negative volume as a query and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

[[noreturn]] void ThrowUnreadable(const std::string& clip, std::string_view reason) {
  throw FatalError(fmt::format("Cannot load the sound {}: {}", Assets::PathOf(clip).string(), reason));
}

// The decoder allocates room for the widest step of converting a clip to the device's format, many times what the
// converted clip needs: a clip of 32 kHz in mono held sixteen times its file's size. The rest goes back.
Mix_Chunk* Fitted(Mix_Chunk* chunk) {
  // A chunk that does not own its buffer must not be reallocated. If the shrink below fails, the
  // old buffer is still valid and stays in use.
  if (!chunk || !chunk->allocated || chunk->alen == 0) return chunk;
  if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
  return chunk;
}

// The run's audio device and the effects decoded for it.
class Mixer {
 public:
  Mixer() {
    if (!Runtime::Current().Options().useDevices) return;
    // Kept apart from _isOpen so that the destructor also gives the subsystem back when only
    // opening the device failed.
    _hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _isOpen = _hasSubsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) == 0;
    if (_isOpen) {
      Mix_AllocateChannels(kEffectVoices);
    } else {
      Log::Warning("No audio device, so the game will be silent: {}", SDL_GetError());
    }
  }
  ~Mixer() {
    // Chunks must be freed before the mixer closes. Left to the member's own destructor, that
    // would happen after this body.
    _effects.clear();
    if (_isOpen) Mix_CloseAudio();
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool IsOpen() const { return _isOpen; }

  // Gives what `open` makes of the clip's file, or null without a device. A missing file is an error either way.
  template <class Open>
  auto Load(const std::string& clip, Open open) const -> decltype(open("")) {
    if (!Assets::Exists(clip)) ThrowUnreadable(clip, "the file is missing");
    // Without a device nothing opens the file, so one that exists but cannot be decoded goes
    // unnoticed.
    if (!_isOpen) return nullptr;
    auto* loaded = open(Assets::PathOf(clip).c_str());
    if (!loaded) ThrowUnreadable(clip, Mix_GetError());
    return loaded;
  }

  Mix_Chunk* Effect(const std::string& clip) {
    auto found = _effects.find(clip);
    if (found == _effects.end()) {
      // A throw from Load leaves no entry, so the clip is tried again next time. Without a device
      // the entry holds null, and later calls return that without checking the file again.
      found = _effects.emplace(clip, Chunk(Fitted(Load(clip, Mix_LoadWAV)), Mix_FreeChunk)).first;
    }
    return found->second.get();
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  bool _hasSubsystem = false;
  bool _isOpen = false;
  std::unordered_map<std::string, Chunk> _effects;
};

struct Observers {
  Event<std::string_view> clipStarted;
};

}  // namespace

Event<std::string_view>& OnClipStarted() { return PerRun<Observers>().clipStarted; }

void SoundEffects::Preload(const std::string& clip) { PerRun<Mixer>().Effect(clip); }

void SoundEffects::Play(const std::string& clip) {
  Mix_Chunk* chunk = PerRun<Mixer>().Effect(clip);
  // With every voice busy, the oldest sound gives way.
  if (chunk && Mix_PlayChannel(kAllVoices, chunk, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(kAllVoices), chunk, 0);
  OnClipStarted()(clip);
}

void SoundEffects::SetVolume(float volume) {
  // Channel -1 addresses every voice, so sounds that are already playing change too.
  if (PerRun<Mixer>().IsOpen()) Mix_Volume(kAllVoices, MixerVolume(volume));
}

void SoundEffects::StopAll() {
  if (PerRun<Mixer>().IsOpen()) Mix_HaltChannel(kAllVoices);
}

struct MusicSource::Stream {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

// Defined here because the unique_ptr member needs the complete Stream to delete it.
MusicSource::MusicSource() = default;
MusicSource::~MusicSource() = default;

void MusicSource::Load(const std::string& clip, float startSeconds) {
  // Runs before loading, so a clip that fails to load still silences the old one, whose stream and
  // name then stay in place.
  Stop();
  Mix_Music* music = PerRun<Mixer>().Load(clip, Mix_LoadMUS);
  _stream = music ? std::make_unique<Stream>(Stream{{music, Mix_FreeMusic}}) : nullptr;
  _clip = clip;
  _startSeconds = startSeconds;
}

void MusicSource::Play() {
  if (_clip.empty()) return;
  _state = State::Playing;
  if (_stream) {
    // The mixer has a single music volume, which another source may have set since.
    Mix_VolumeMusic(MixerVolume(_volume));
    Mix_FadeInMusicPos(_stream->music.get(), kLoopForever, 0, _startSeconds);
  }
  OnClipStarted()(_clip);
}

void MusicSource::Pause() {
  // A stopped track must not become Paused, or Resume would mark it as playing without starting
  // it.
  if (_state != State::Playing) return;
  _state = State::Paused;
  if (_stream) Mix_PauseMusic();
}

void MusicSource::Resume() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  if (_stream) Mix_ResumeMusic();
}

void MusicSource::Stop() {
  // Halting acts on whatever music the mixer plays, so a source that is already stopped leaves it
  // alone.
  if (_stream && _state != State::Stopped) Mix_HaltMusic();
  _state = State::Stopped;
}

void MusicSource::SetVolume(float volume) {
  _volume = volume;
  if (_stream) Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace Engine
