/*
 * Joins the cage and the prisoner into one rescue and passes each request on to the part
 * concerned. Both parts are looked up on every call and may be absent, hence the null checks
 * throughout. The skin methods all end in ReCreateGirl by name, and the cage's moves in DoMove or
 * SetPrisonY. DoBreakAndEscapeSequence ties the two parts together on one timeline. Init has to
 * come first, since it initialises both parts and puts the prisoner in the updater.
 */
#include "effect/rescue/GirlInPrison.h"

#include "engine/math/Random.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game {
namespace {

constexpr float kDropSeconds = 0.7f;
// From the cage's landing.
constexpr float kCrashSoundSeconds = 0.1f;
constexpr float kJumpSeconds = 0.17f;
constexpr float kDanceSeconds = 1.07f;

}  // namespace

void GirlInPrison::Init() {
  if (Prison* prison = _prison.Get(this)) prison->Init();
  if (PrisonGirl* girl = _prisonGirl.Get(this)) {
    girl->Init();
    // Only the prisoner is added here; the cage's motion comes from tweens.
    _updater.Add(girl);
  }
}

std::vector<std::string> GirlInPrison::GirlResourceNames() const {
  const PrisonGirl* girl = _prisonGirl.Get(this);
  return girl ? girl->GirlResourceNames() : std::vector<std::string>{};
}

void GirlInPrison::ReCreateGirl(const std::string& girlName) {
  if (PrisonGirl* girl = _prisonGirl.Get(this)) girl->ReCreate(girlName);
}

// An index out of range is logged and leaves the present prisoner in place.
void GirlInPrison::ReCreateGirl(int girlIndex) {
  const std::vector<std::string> names = GirlResourceNames();
  if (girlIndex < 0 || girlIndex >= std::ssize(names)) return Log::Error("There is no prisoner skin {}", girlIndex);
  ReCreateGirl(names[girlIndex]);
}

// The remainder wraps a running number round the list: with 4 skins, 9 picks skin 1. An empty list
// has to be caught first, as it would mean a division by zero.
void GirlInPrison::ReCreateGirlLoop(int girlTotalIndex) {
  const int count = static_cast<int>(GirlResourceNames().size());
  if (count > 0) ReCreateGirl(girlTotalIndex % count);
}

void GirlInPrison::ReCreateGirlRandom() {
  const int count = static_cast<int>(GirlResourceNames().size());
  if (count > 0) ReCreateGirl(Random::Range(0, count - 1));
}

void GirlInPrison::ClearGirl() {
  if (PrisonGirl* girl = _prisonGirl.Get(this)) girl->Clear();
}

PrisonGirlModelContainer* GirlInPrison::GetGirlModelContainer() const {
  const PrisonGirl* girl = _prisonGirl.Get(this);
  return girl ? girl->Container() : nullptr;
}

// Tracking is ended by passing null. If either part is missing, the earlier setting stays.
void GirlInPrison::SetGirlTrackPrison(bool isTrack) {
  const Prison* prison = _prison.Get(this);
  PrisonGirl* girl = _prisonGirl.Get(this);
  if (prison && girl) girl->SetTrackingTransform(isTrack ? prison->ModelPoint() : nullptr);
}

// Tracking, the reset of the cage and the hiding of the help take effect at the call; the rest
// follows on the timeline. With a delay of 0.5 the cage starts to drop at 0.5 seconds and bursts
// at 1.2, the crash sounds at 1.3, she jumps at 1.37 and dances at 2.27.
Sequence GirlInPrison::DoBreakAndEscapeSequence(int danceNum, float moveStartDelaySec) {
  // The landing callback captures `this`, so the sequence is linked to this component.
  const Sequence escape = Sequence::Create().SetLink(*this);
  if (!_prison.Get(this)) return escape;

  SetGirlTrackPrison(true);
  ResetBreak();
  // The next level may replace her before the sequence is over.
  const Ref<PrisonGirlModelContainer> girl = GetGirlModelContainer();
  if (girl) girl->SetActiveHelp(false);
  const auto jump = [girl] {
    if (girl) girl->MotionJump();
  };
  const auto dance = [girl, danceNum] {
    if (girl) girl->MotionDance(danceNum);
  };

  const float landing = moveStartDelaySec + kDropSeconds;
  // DoBreak waits in a callback because it resets the cage and builds its tweens as soon as it is
  // called. The burst it starts is a sequence of its own, not a part of `escape`.
  return escape.Insert(moveStartDelaySec, DoMoveMidLowToLow())
      .InsertCallback(landing, [this] { DoBreak(); })
      .InsertCallback(landing + kCrashSoundSeconds, [] { SoundIF::PlaySE("18_cage"); })
      .InsertCallback(landing + kJumpSeconds, jump)
      .InsertCallback(landing + kDanceSeconds, dance);
}

Sequence GirlInPrison::DoBreakAndEscapeRandomSequence(float moveStartDelaySec) {
  return DoBreakAndEscapeSequence(GetRandomMotionDanceNum(), moveStartDelaySec);
}

Sequence GirlInPrison::DoBreak() {
  PrisonModel* cage = CageModel();
  return cage ? cage->DoBreak() : Sequence::Create();
}

void GirlInPrison::ResetBreak() {
  if (PrisonModel* cage = CageModel()) cage->ResetBreak();
}

// The height is set when this is called, not when the returned move begins, so in the escape the
// cage already hangs at mid-low during the delay.
Sequence GirlInPrison::DoMoveMidLowToLow() {
  SetPrisonYToMidLow();
  return DoMove(Prison::PrisonYLow, kDropSeconds);
}

void GirlInPrison::RandomGirlMotionFear() {
  if (auto* girl = GetGirlModelContainer()) girl->MotionFear(GetRandomMotionFearNum());
}

void GirlInPrison::RandomGirlMotionDance() {
  if (auto* girl = GetGirlModelContainer()) girl->MotionDance(GetRandomMotionDanceNum());
}

void GirlInPrison::RandomGirlMotionWave() {
  if (auto* girl = GetGirlModelContainer()) girl->MotionWave(GetRandomMotionWaveNum());
}

// The added 1 makes the motion numbers start at 1, not 0; the dance and wave numbers below are
// drawn in the same way.
int GirlInPrison::GetRandomMotionFearNum() { return 1 + Random::Range(0, PrisonGirlModelContainer::kFearCount); }

int GirlInPrison::GetRandomMotionDanceNum() { return 1 + Random::Range(0, PrisonGirlModelContainer::kDanceCount); }

int GirlInPrison::GetRandomMotionWaveNum() { return 1 + Random::Range(0, PrisonGirlModelContainer::kWaveCount); }

// Either the cage or its model may be missing; both cases give null, so callers need a single
// check.
PrisonModel* GirlInPrison::CageModel() const {
  const Prison* prison = _prison.Get(this);
  return prison ? prison->Model() : nullptr;
}

// Wrapping the tween in a sequence gives callers something to insert or chain even when there is
// no cage.
Sequence GirlInPrison::DoMove(float toY, float seconds) {
  const Sequence move = Sequence::Create();
  if (Prison* prison = _prison.Get(this)) move.Append(prison->DoMove(toY, seconds));
  return move;
}

void GirlInPrison::SetPrisonY(float y) {
  if (Prison* prison = _prison.Get(this)) prison->SetY(y);
}

}  // namespace App::Layer::Game
