/*
 * Emits particles and moves them through their lives. Set, Play and OnEnable lead to Begin, which
 * only resets the clock and marks the system as emitting. Each late update then ages the particles
 * already there before Emit adds new ones, so a newborn is first seen where it was launched. Emit
 * works out how many are due, from the rates and the bursts, and Spawn makes each with a launch
 * from PickLaunch.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

using EmitterShape = ParticleSettings::Shape;

// A longer move in one frame is a jump to another place, which leaves no trail.
constexpr float kLongestTrail = 2;

struct SeedCounter {
  uint64_t next = 1;
};

struct Launch {
  Vec3 position;
  Vec3 direction;
};

// Gives a start and a unit direction in the node's own space. Except for Cone and Box, the start
// lies `radius` along the direction, so a sphere emits from its surface.
Launch PickLaunch(const ParticleSettings& settings, RandomStream& random) {
  const Vec2 inCircle = random.InsideUnitCircle();
  const Vec3 onDisc{inCircle.x, 0, inCircle.y};
  Vec3 way = random.OnUnitSphere();
  switch (settings.shape) {
    case EmitterShape::Cone: {
      // The tilt grows with the distance from the centre: at 25 degrees, a particle halfway out
      // leans 12.5 and one at the centre goes straight up.
      const float tilt = settings.coneAngle * kDegToRad * Length(inCircle);
      return {onDisc * settings.radius, Normalized(onDisc) * std::sin(tilt) + kUp * std::cos(tilt)};
    }
    case EmitterShape::Box:
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize, kUp};
    case EmitterShape::Ring:
      way = Normalized(onDisc);
      break;
    case EmitterShape::Hemisphere:
      way.y = std::abs(way.y);
      break;
    case EmitterShape::Sphere:
      break;
  }
  return {way * settings.radius, way};
}

}  // namespace

ParticleSystem& ParticleSystem::Set(ParticleSettings settings) {
  _settings = std::make_shared<const ParticleSettings>(std::move(settings));
  _particles.clear();
  // Begin does nothing while the system is emitting, so this must come first for new settings to
  // start afresh.
  _emitting = false;
  if (_settings->playOnShow) Begin();
  return *this;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->_emitting = false;
    // Makes IsPlaying false at once, though particles may still be in the air.
    system->_stopped = true;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (_settings->playOnShow) Begin();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  _particles.clear();
  _emitting = false;
}

// Nothing is emitted before the late update, so an effect may be shown first and moved into place afterwards.
void ParticleSystem::Begin() {
  if (_emitting || !IsActiveAndEnabled()) return;
  // Each start takes the next seed, so two systems with equal settings don't emit identical
  // particles.
  _random = RandomStream{PerRun<SeedCounter>().next++};
  _time = _owed = 0;
  _emitting = _justBegun = true;
  _stopped = false;
}

void ParticleSystem::OnLateUpdate() {
  if (!_particles.empty()) Age(Time::Delta());
  if (_emitting) Emit(Time::Delta());
}

void ParticleSystem::Age(float seconds) {
  // An exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step.
  const float speedKept = std::exp(-_settings->drag * seconds);
  // Particles in the node's space need the world's down turned into that space, or gravity would
  // tilt with the node.
  const Vec3 down = _settings->worldSpace ? -kUp : Inverse(GetNode().Rotation()) * -kUp;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + down * _settings->gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  const ParticleSettings& settings = *_settings;
  const Vec3 position = GetNode().Position();
  Vec3 trail = _lastPosition - position;
  // On the first frame the last position is out of date, so it leaves no trail either.
  if (std::exchange(_justBegun, false) || Length(trail) > kLongestTrail) trail = kZero;
  _lastPosition = position;

  // Fractions carry over between frames: a rate of 20 at 60 frames a second adds a third each
  // time, so about every third frame emits one.
  _owed += settings.rate * seconds + settings.ratePerDistance * Length(trail);
  // A random part of the way back to the last position spreads the particles along the path
  // instead of in clumps.
  for (; _owed >= 1; --_owed) Spawn(trail * _random.Value());

  EmitBursts(_time, _time + seconds);
  _time += seconds;
  if (_time <= settings.duration) return;
  // A loop without length ends here, which also keeps fmod from dividing by zero.
  _emitting = settings.loop && settings.duration > 0;
  if (!_emitting) return;
  _time = std::fmod(_time, settings.duration);
  // The loop's new start may already have passed some bursts. With a duration of 1, a clock at
  // 1.02 wraps to 0.02 and fires those from 0 up to there.
  EmitBursts(0, _time);
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleSettings::Burst& burst : _settings->bursts) {
    // The start counts and the end doesn't, so a burst right between two frames fires once.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Spawn(kZero);
  }
}

void ParticleSystem::Spawn(Vec3 worldOffset) {
  const ParticleSettings& settings = *_settings;
  if (std::ssize(_particles) >= settings.maxParticles) return;

  const auto pick = [&](ParticleSettings::Range range) { return _random.Range(range.min, range.max); };
  const Launch launch = PickLaunch(settings, _random);
  // The members are filled in the order written, which fixes the order of the random draws; moving
  // one changes what a seed gives.
  Particle particle{.position = launch.position,
                    .velocity = launch.direction * pick(settings.speed),
                    .spinAxis = _random.OnUnitSphere(),
                    .size = pick(settings.size),
                    .rotation = pick(settings.rotation),
                    .spin = pick(settings.spin),
                    .lifetime = pick(settings.lifetime)};
  if (const int choices = std::ssize(settings.colors)) particle.color = settings.colors[_random.Range(0, choices)];
  if (settings.worldSpace) {
    const Mat4& world = GetNode().WorldMatrix();
    particle.position = GetNode().TransformPoint(particle.position) + worldOffset;
    // The 0 leaves out the node's position, but its rotation and scale still apply, so a larger
    // node also throws faster.
    particle.velocity = world * Vec4{particle.velocity, 0};
    // The length of the world x axis stands for the node's whole scale.
    particle.size *= Length(Vec3{world[0]});
  }
  _particles.push_back(particle);
}

}  // namespace Engine
