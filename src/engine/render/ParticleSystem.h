#pragma once

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Listed.h"
#include "engine/render/ParticleSettings.h"

namespace Engine {

// Emits and moves particles while it is active; hiding it removes them. Its randomness is its own, so effects never
// change the course of a seeded run. Play, Stop and Clear also reach the systems on the active nodes below it.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  // In the world or in the node's own space, as the settings say.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  ParticleSystem& Set(ParticleSettings settings);
  const ParticleSettings& Settings() const { return *_settings; }

  // Starts emitting from the beginning, unless it is emitting already or hidden.
  void Play();
  // Ends the emission. What is in the air lives on.
  void Stop();
  void Clear();
  // True from Play until it is stopped or its last particle has gone.
  bool IsPlaying() const { return _emitting || (!_stopped && !_particles.empty()); }
  const std::vector<Particle>& Particles() const { return _particles; }

  auto Authored() { return std::tie(_settings); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Begin();
  void Age(float seconds);
  void Emit(float seconds);
  void EmitBursts(float from, float to);
  void Spawn(Vec3 worldOffset);

  std::shared_ptr<const ParticleSettings> _settings = std::make_shared<ParticleSettings>();
  std::vector<Particle> _particles;
  RandomStream _random;
  Vec3 _lastPosition{0};
  float _time = 0;
  float _owed = 0;  // the fraction of a particle that the rates have built up
  bool _emitting = false;
  bool _stopped = false;
  bool _justBegun = false;
};

}  // namespace Engine
