/*
 * Builds the jump to the next platform as one tween timeline. SetUp composes separate tracks for
 * the player, the allies, the camera and the waiting enemies, then adds the boss taunt and the
 * camera's return. Positions are read while the timeline is being built, before anybody moves.
 */
#include "layer/platform/events/EvtMovePlatform.h"

#include "engine/tween/Tweens.h"
#include "layer/platform/events/BossTaunt.h"
#include "layer/world/Fighters.h"

namespace App::Layer::Game::Evt {
namespace {

using Actor::BaseCharController;
using Actor::NPCController;
using Fighters::PositionOf;
using Pose = void (BaseCharController::*)();

constexpr Vec3 kCameraBehindPlayer{0, 1.7f, -6.54f};

float Heading(Vec3 from, Vec3 to) { return ToEuler(LookRotation(to - from)).y; }

// The fighter is checked when the action runs, not when it is made, since it may disappear during
// the sequence.
Action Strike(Ref<BaseCharController> fighter, Pose pose) {
  return [=] {
    if (fighter) (*fighter.*pose)();
  };
}

// Takes 0.2 + 0.6 + 1.9 + 0.65 = 3.35 s, touching down at 2.7 s. The turn back to the neutral
// heading lasts 1.6 s and so is over before the landing.
Sequence Leap(BaseCharController& fighter, Vec3 to, float height, Pose landingPose) {
  Node& facing = fighter.TransformForRotation();
  return Sequence::Create()
      .AppendCallback(Strike(fighter, &BaseCharController::AnimMoveToPlatform))
      .Append(Tweens::Rotate(facing, Euler(0, Heading(PositionOf(fighter), to), 0), 0.2f))
      .AppendInterval(0.6f)
      .Append(Tweens::Jump(fighter.TransformForPosition(), to, height, 1, 1.9f))
      .Join(Tweens::Rotate(facing, Quat{}, 1.6f))
      .AppendInterval(0.65f)
      .AppendCallback(Strike(fighter, landingPose));
}

Sequence TakeNotice(const std::vector<Ref<NPCController>>& enemies) {
  // The interval makes the track as long as its last callback. Both callbacks come after the
  // touchdown at 2.7 s.
  const Sequence track = Sequence::Create().AppendInterval(3.1f);
  for (NPCController* enemy : enemies) {
    track.InsertCallback(2.9f, Strike(enemy, &BaseCharController::ShotEffExMark));
    track.InsertCallback(3.1f, Strike(enemy, &BaseCharController::AnimReady));
  }
  return track;
}

}  // namespace

bool EvtMovePlatform::SetUp() {
  if (!pcController || !cameras) return false;
  cameras.TakeOver();
  Npcs bosses, others;
  // Bosses get the close camera and the taunt; the others get the exclamation mark and the ready
  // pose.
  for (const Ref<NPCController>& enemy : nextPlatformEnemies) (enemy->isBoss ? bosses : others).push_back(enemy);

  const auto pace = [player = pcController](float speed) { return [=] { player->SetAnimSpeed(speed); }; };
  // The joined tracks start with the player's leap at 0.6 s. An ally's track is the longest at
  // 0.15 + 3.35 = 3.5 s, so with allies the taunt begins at 4.1 s.
  Play(Sequence::Create()
           .AppendCallback(pace(0))
           .AppendInterval(0.6f)
           .AppendCallback(pace(1))
           .Append(Leap(*pcController, endPcPosition, 5, &BaseCharController::AnimReady))
           .Join(FriendsTrack())
           .Join(CameraTrack(bosses))
           .Join(TakeNotice(others))
           .Append(BossTaunt(bosses, *cameras.event))
           .AppendInterval(0.1f)
           .Append(CameraReturn()));
  return true;
}

Sequence EvtMovePlatform::FriendsTrack() const {
  const Sequence track = Sequence::Create();
  // The shorter list sets the limit, so an ally without a landing place stays where it is.
  for (size_t i = 0; i < std::min(friendlyControllers.size(), friendlyRelativePositions.size()); ++i) {
    if (!friendlyControllers[i]) continue;
    const Vec3 place = endPcPosition + friendlyRelativePositions[i];
    track.Insert(0.15f, Leap(*friendlyControllers[i], place, 6, &BaseCharController::AnimIdle));
  }
  return track;
}

Sequence EvtMovePlatform::CameraTrack(const Npcs& bosses) const {
  Node& camera = *cameras.event;
  const Vec3 start = PositionOf(*pcController);
  const Quat alongTheJump = Euler(kCameraPitchAtEnemy, Heading(start, endPcPosition), 0);
  // With several bosses the camera goes to the first. The offsets are not rotated here, because
  // the camera ends with a heading of 0.
  const Vec3 end =
      bosses.empty() ? endPcPosition + kCameraBehindPlayer : PositionOf(*bosses.front()) + kCameraOffsetBeforeBoss;
  return Glide(camera, start + alongTheJump * kCameraBehindPlayer, alongTheJump, 0.3f)
      .AppendInterval(0.45f)
      .Append(Tweens::Jump(camera, end, bosses.empty() ? 4 : 5, 1, 2))
      .Join(Tweens::Rotate(camera, Euler(kCameraPitchAtEnemy, 0, 0), 2).SetEase(EaseType::Linear))
      .Append(Tweens::ShakePosition(camera, 0.25f, {.strength = 0.2f, .vibrato = 30}).SetEase(EaseType::OutQuad));
}

// To where the battle camera will stand behind the player on the new platform.
Sequence EvtMovePlatform::CameraReturn() const {
  // Keeps the battle camera's present offset from the player. With the player at z 0, the camera
  // at z -6 and the landing at z 20, the place is z 14.
  const Vec3 place = endPcPosition + cameras.main->Position() - PositionOf(*pcController);
  return Sequence::Create()
      .Append(Tweens::Rotate(*cameras.event, cameras.main->Rotation(), 0.5f))
      .Join(Tweens::Move(*cameras.event, place, 0.5f).SetEase(EaseType::Linear));
}

void EvtMovePlatform::Fin() {
  TweenEvent::Fin();
  cameras.ShowEvent(false);
}

}  // namespace App::Layer::Game::Evt
