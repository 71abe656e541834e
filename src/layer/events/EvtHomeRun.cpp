/*
 * The first step places the event camera and plays the sound; each step then moves the camera and
 * counts. The losing shot replaces the plain aiming with a ride beside the target that fades out.
 */
#include "layer/events/EvtHomeRun.h"

#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game {
namespace {

constexpr float kHeightAboveHitter = 1;
constexpr float kShiftToTheRight = 0.3f;
constexpr float kAimShareOfTarget = 0.2f;
constexpr int kCameraTrackEndCnt = 30;
constexpr int kCameraTrackSpeedDownEndCnt = 35;

}  // namespace

bool KnockOutShot::Step() {
  if (!std::exchange(_started, true)) {
    if (HasCast()) PlaceCamera();
    SoundIF::PlaySE("6_homerun");
    _finished = !hormerun_target;
  }
  if (HasCast()) MoveCamera(_homerunCnt);
  // With a limit of 80, the first 80 steps return true and the 81st false.
  if (!_finished) _finished = ++_homerunCnt > _maxHomerunCnt;
  return !_finished;
}

void KnockOutShot::PlaceCamera() const {
  Node& camera = *cameras.event;
  const Vec3 hitter = hormerun_hitter->Position();
  cameras.TakeOver();
  // TakeOver must come first, since it overwrites the position set here.
  camera.SetPosition(Horizontal(cameras.main->Position()) + kUp * (hitter.y + kHeightAboveHitter));
  camera.LookAt(hitter);
  // Shifted after LookAt, because the camera's right depends on where it faces.
  camera.SetPosition(camera.Position() + camera.Right() * kShiftToTheRight);
  EffAct();
}

void KnockOutShot::Aim() const {
  cameras.event->LookAt(Lerp(hormerun_hitter->Position(), hormerun_target->Position(), kAimShareOfTarget));
}

void EvtHomeRunLoseV6::MoveCamera(int stepsSoFar) {
  if (stepsSoFar >= kCameraTrackSpeedDownEndCnt) return;
  Node& camera = *cameras.event;
  if (stepsSoFar == 0) _cameraDiffPos = camera.Position() - hormerun_target->Position();
  // Falls from 1 at step 30 to 0 at step 35: step 32 gives 0.6, so the camera covers 60% of the
  // gap to its place beside the target.
  const float share = InverseLerp(kCameraTrackSpeedDownEndCnt, kCameraTrackEndCnt, static_cast<float>(stepsSoFar));
  camera.SetPosition(Lerp(camera.Position(), hormerun_target->Position() + _cameraDiffPos, share));
  Aim();
}

}  // namespace App::Layer::Game
