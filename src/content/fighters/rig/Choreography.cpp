/*
 * Bakes key stances into joint tracks. Cycle and EachSide space out their stances and hand them to
 * Repeating, which adds a closing key; Once takes its keys as they are. Either way a Timeline then
 * gives the stance at any moment, and a Baker samples it evenly and turns hand and foot places
 * into joint angles. Every track shares the same sample times, which lets limbs and loose parts be
 * worked out index by index.
 */
#include "content/fighters/rig/Choreography.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/rig/Skeleton.h"

namespace App::Content {
namespace {

constexpr float kSamplesPerSecond = 24;
// Eyes are scaled in height by no less than this, so shut ones remain as a thin line.
constexpr float kShutEyes = 0.12f;
// Where the right elbow and knee point.
constexpr Vec3 kElbowWay{0.55f, -0.35f, -0.75f};
constexpr Vec3 kKneeWay{0.25f, 0.3f, 1};
// Loose parts hang back towards where the head was this long ago, by so many degrees for each unit that it has moved.
constexpr float kTrailSeconds = 0.14f;
constexpr float kTrailDegrees = 170;
constexpr float kWidestSwing = 22;

// The stance at any time between its keys.
class Timeline {
 public:
  // Needs at least two keys in strictly rising time, since paces divide by the time between
  // neighbours. With `loops`, the last key must be the first one's pose again.
  Timeline(std::vector<StanceKey> keys, bool loops) : _keys(std::move(keys)), _loops(loops) {}

  float Seconds() const { return _keys.back().time; }

  Stance At(float time) const {
    // Leaving the first and last key out of the search keeps `to` between 1 and the last index, so
    // `from` is valid too, even for a time at or past the end.
    const size_t to =
        std::ranges::upper_bound(_keys.begin() + 1, _keys.end() - 1, time, {}, &StanceKey::time) - _keys.begin();
    const size_t from = to - 1;
    const float span = _keys[to].time - _keys[from].time;
    const float t = InverseLerp(_keys[from].time, _keys[to].time, time);
    Stance stance = _keys[from].stance;
    for (int part = 0; part < Stance::kPartCount; ++part) {
      const Vec3 change = _keys[to].stance.parts[part] - stance.parts[part];
      // A part that is alike in both keys also has pace 0 at both, so skipping it loses nothing
      // and it holds perfectly still.
      if (change == kZero) continue;
      // A cubic curve through both keys: the first term eases from one to the other, the second
      // bends it to the pace wanted at each end and vanishes at the keys. Halfway, it adds an
      // eighth of the span times the difference of the paces.
      stance.parts[part] +=
          change * (t * t * (3 - 2 * t)) + (PaceAt(from, part) * (1 - t) - PaceAt(to, part) * t) * (span * t * (1 - t));
    }
    return stance;
  }

 private:
  Vec3 PaceAfter(size_t key, int part) const {
    return (_keys[key + 1].stance.parts[part] - _keys[key].stance.parts[part]) /
           (_keys[key + 1].time - _keys[key].time);
  }

  // The harmonic mean of the paces on either side never overshoots a key, so no foot dips into the ground.
  Vec3 PaceAt(size_t key, int part) const {
    const size_t last = _keys.size() - 1;
    if (!_loops && (key == 0 || key == last)) return kZero;
    // In a loop the last key stands for the first, so indices wrap at `last`. With last = 4, keys
    // 0 and 4 both look at segments 3 and 0 and get the same pace, which hides the seam.
    const Vec3 before = PaceAfter((key + last - 1) % last, part), after = PaceAfter(key % last, part);
    // Paces of 2 and 6 give 3. If they differ in sign or one is 0, the part rests at the key.
    const auto mean = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
    return {mean(before.x, after.x), mean(before.y, after.y), mean(before.z, after.z)};
  }

  std::vector<StanceKey> _keys;
  bool _loops;
};

// Adds whole turns on each axis: 10 degrees near 350 becomes 370.
Vec3 WithinHalfATurnOf(Vec3 near, Vec3 degrees) { return degrees + glm::round((near - degrees) / 360.f) * 360.f; }

// Of all the angles that give a rotation, those that are reached from `last` without a detour.
Vec3 NearestEuler(Quat rotation, Vec3 last) {
  const Vec3 plain = WithinHalfATurnOf(last, ToEuler(rotation));
  // The same rotation, written with the pitch past the pole. If 95 degrees of pitch comes back as
  // (85, 180, 180) after a last value of (85, 0, 0), this turns it into (95, 0, 0), and the linear
  // keys do not whirl the limb round between two samples.
  const Vec3 overTheTop = WithinHalfATurnOf(last, {180 - plain.x, plain.y + 180, plain.z + 180});
  return SqrLength(plain - last) <= SqrLength(overTheTop - last) ? plain : overTheTop;
}

using Keys = std::vector<Clip::Key<Vec3>>;

// Works out a clip's tracks from stances that are sampled evenly from its start to its end.
class Baker {
 public:
  Baker(const Timeline& timeline, bool loops) : _clip{.seconds = timeline.Seconds(), .loop = loops} {
    // Rounding up makes the last sample fall exactly on the end: 1.1 seconds give 27 steps of
    // about 0.041. The clip must be longer than 0.
    const int steps = static_cast<int>(std::ceil(_clip.seconds * kSamplesPerSecond));
    _step = _clip.seconds / steps;
    for (int i = 0; i <= steps; ++i) _stances.push_back(timeline.At(i * _step));
  }

  Clip Bake() {
    BakeSpine();
    BakeArm(Skeleton::kRightArm, Stance::kRightHand);
    BakeArm(Skeleton::kLeftArm, Stance::kLeftHand);
    BakeLeg(Skeleton::kRightLeg, Stance::kRightFoot);
    BakeLeg(Skeleton::kLeftLeg, Stance::kLeftFoot);
    BakeLooseParts();
    // Moves the clip out, so a Baker can bake only once.
    return std::move(_clip);
  }

 private:
  template <class ValueOf>
  Keys Track(ValueOf valueOf) const {
    Keys keys;
    for (const Stance& stance : _stances) keys.push_back({keys.size() * _step, valueOf(stance), EaseType::Linear});
    return keys;
  }

  Keys TrackOf(Stance::Part part) const {
    return Track([part](const Stance& stance) { return stance.parts[part]; });
  }

  void BakeSpine() {
    _clip.Move(Skeleton::kHips, TrackOf(Stance::kHips)).Rotate(Skeleton::kHips, TrackOf(Stance::kTumble));
    _clip.Rotate(Skeleton::kTorso, TrackOf(Stance::kChest)).Rotate(Skeleton::kHead, TrackOf(Stance::kHead));
    _clip.Scale(Skeleton::kTorso, Track([](const Stance& stance) {
                  // Keeps the volume: a stretch of 0.95 widens the torso by about 1.026 both ways.
                  const float girth = 1 / std::sqrt(stance.StretchFactor());
                  return Vec3{girth, stance.StretchFactor(), girth};
                }));
    _clip.Scale(Skeleton::kEyes, Track([](const Stance& stance) {
                  return Vec3{1, std::max(stance.EyeOpening(), kShutEyes), 1};
                }));
  }

  void BakeArm(const Skeleton::Limb& arm, Stance::Part hand) {
    BakeLimb(arm, kElbowWay,
             Track([&](const Stance& stance) { return arm.OnSide(stance.parts[hand] - Skeleton::kShoulder); }));
  }

  void BakeLeg(const Skeleton::Limb& leg, Stance::Part foot) {
    BakeLimb(leg, kKneeWay, Track([&](const Stance& stance) {
               // The legs start from the hips, so the hips' shift is taken off again and the feet
               // stay where the stance put them. It comes after OnSide because it is one shift for
               // both legs, not a mirrored one.
               return leg.OnSide(stance.parts[foot] + kUp * Skeleton::kAnkleHeight - Skeleton::kHip) -
                      stance.parts[Stance::kHips];
             }));
  }

  // Both bones are equally long, so each leaves the straight line to the target by the same angle.
  void BakeLimb(const Skeleton::Limb& limb, Vec3 jointWay, const Keys& targets) {
    Keys upper = targets, lower = targets;
    Vec3 last = kZero;
    jointWay = limb.OnSide(jointWay);
    for (size_t i = 0; i < targets.size(); ++i) {
      const Vec3 along = Normalized(targets[i].value);
      const Vec3 across = Normalized(jointWay - along * Dot(jointWay, along));
      // Half the distance over one bone gives the cosine. A target one bone length away bends the
      // upper bone by 60 degrees and the lower one back by 120. Beyond reach the clamp leaves the
      // limb straight.
      const float bend = std::acos(Clamp01(Length(targets[i].value) / (2 * Skeleton::kBoneLength))) * kRadToDeg;
      upper[i].value = last = NearestEuler(LookRotation(across, -along) * Euler(-bend, 0, 0), last);
      lower[i].value = {2 * bend, 0, 0};
    }
    _clip.Rotate(limb.upper, upper).Rotate(limb.lower, lower);
  }

  void BakeLooseParts() {
    // An estimate of the head's path without the tumble, so a spin on its own does not swing the
    // loose parts.
    const Keys head = Track([](const Stance& stance) {
      return stance.parts[Stance::kHips] + Euler(stance.parts[Stance::kChest]) * (Skeleton::kNeck - Skeleton::kWaist) +
             Euler(stance.parts[Stance::kChest] + stance.parts[Stance::kHead]) * kUp * 0.3f;
    });
    Keys crest = head, tail = head;
    const int steps = static_cast<int>(head.size()) - 1, lag = static_cast<int>(kTrailSeconds / _step);
    for (int i = 0; i <= steps; ++i) {
      // A loop looks back across its seam. Sample `steps` repeats sample 0, hence the modulo by
      // `steps`: with 27 steps and a lag of 3, both look at sample 24. A single run looks no
      // further back than its start.
      const int earlier = _clip.loop ? (i + steps - lag) % steps : std::max(i - lag, 0);
      const Vec3 drag = glm::clamp((head[earlier].value - head[i].value) * kTrailDegrees, -kWidestSwing, kWidestSwing);
      const float lift = _stances[i].TailLift();
      crest[i].value = {(drag.z + drag.y) * 0.6f - lift * 0.2f, 0, -drag.x * 0.7f};
      tail[i].value = {lift + std::max(drag.y - drag.z, -kWidestSwing / 4), -drag.x, drag.x * 0.4f};
    }
    _clip.Rotate(Skeleton::kCrest, crest).Rotate(Skeleton::kTail, tail);
  }

  Clip _clip;
  float _step = 0;
  std::vector<Stance> _stances;
};

}  // namespace

Clip Once(std::vector<StanceKey> keys) { return Baker(Timeline(std::move(keys), false), false).Bake(); }

Clip Repeating(float seconds, std::vector<StanceKey> keys) {
  Stance closing = keys.front().stance;
  // If the last key has tumbled to 360 and the first is at 0, the closing key gets 360 too.
  // Otherwise the body would spin all the way back before each repeat.
  closing.parts[Stance::kTumble] =
      WithinHalfATurnOf(keys.back().stance.parts[Stance::kTumble], closing.parts[Stance::kTumble]);
  keys.push_back({seconds, closing});
  return Baker(Timeline(std::move(keys), true), true).Bake();
}

Clip Cycle(float seconds, const std::vector<Stance>& stances) {
  std::vector<StanceKey> keys;
  // The time after the last stance belongs to the way back: 4 stances in 2 seconds stand at 0,
  // 0.5, 1 and 1.5.
  for (const Stance& stance : stances) keys.push_back({seconds * keys.size() / stances.size(), stance});
  return Repeating(seconds, std::move(keys));
}

Clip EachSide(float seconds, std::vector<Stance> stances) {
  // The count is taken before the list grows, so only the given stances are mirrored: a, b becomes
  // a, b, mirrored a, mirrored b.
  for (size_t i = 0, count = stances.size(); i < count; ++i) stances.push_back(stances[i].Mirrored());
  return Cycle(seconds, stances);
}

}  // namespace App::Content
