/*
 * Flies the event camera over a new level and then hands the picture to the battle camera. SetUp
 * shows the event camera and starts a coroutine that places it, waits a few frames and plays the
 * flight built by the subclass. Step drives that coroutine until the event's state is Finish, and
 * Fin cuts the rest short.
 */
#include "layer/platform/events/PtpEvtStageIn.h"

#include "layer/platform/PtPGameWorld.h"
#include "layer/platform/events/BossTaunt.h"
#include "layer/world/Fighters.h"

namespace App::Layer::Game::Evt {
namespace {

constexpr int kAnimationMoveStartDelayCount = 2;
constexpr float kFlightHeight = 4;
constexpr float kOverviewPitch = 15;
constexpr float kSecondsPerUnit = 0.125f;

// With several bosses on the first platform the earliest in the list wins. Null when there is
// none.
Actor::NPCController* FirstPlatformBoss(const PtPGameWorld& world) {
  for (Actor::NPCController* npc : world.Actors().npcs) {
    if (npc->isBoss && npc->platformIndex == 0) return npc;
  }
  return nullptr;
}

}  // namespace

StageInEvent::StageInEvent(PtPGameWorld& world)
    : _world(world), _cameras{world.VSCameraTransform(), world.GameInCameraTransform()} {}

bool StageInEvent::SetUp() {
  _cameras.ShowEvent(true);
  _animationRunner = Util::CoroutineRunner(PlayStageInAnimation(), true);
  return true;
}

// The wait lets the battle camera settle behind the player before the flight takes its pose as the goal.
Routine StageInEvent::PlayStageInAnimation() {
  PlaceCamera();
  for (int i = 0; i < kAnimationMoveStartDelayCount; ++i) co_yield NextFrame{};
  TweenEvent::Play(BuildFlight());
}

bool StageInEvent::Step() {
  _animationRunner.UpdateOnceFrame();
  return state() != eState::Finish;
}

void StageInEvent::Fin() {
  _sequence.Kill(true);
  // Dropping the runner keeps a coroutine that is still waiting from starting a flight after the
  // end.
  _animationRunner = {};
  _cameras.ShowEvent(false);
}

Vec3 StageInEvent::OverviewPosition() const {
  return Horizontal(_world.GroundAt(0).GetPcActorSpawnPoint()) + Vec3{0, kFlightHeight, -10};
}

void StageInEvent::PlaceCamera() const {
  _cameras.event->SetPosition(OverviewPosition()).SetRotation(Euler(kOverviewPitch, 0, 0));
}

// The battle camera's pose is read once, while the flight is being built, so a later move of that
// camera does not shift the goal.
Sequence StageInEvent::GlideToBattleCamera() const {
  return Glide(*_cameras.event, _cameras.main->Position(), _cameras.main->Rotation(), 1);
}

void PtpEvtStageIn::PlaceCamera() const {
  const Vec3 last = Horizontal(_world.GroundAt(_world.PlatformLength() - 1).GetPcActorSpawnPoint());
  const Vec3 alongTheChain = Normalized(last - Horizontal(OverviewPosition()));
  // With spawn points at z 0 and z 40 the overview lies at z -10 and the chain runs along +z, so
  // the camera starts at z 32, eight units short of the last platform and four above its level.
  const Vec3 place =
      _world.PlatformLength() < 2 ? OverviewPosition() : last + kUp * kFlightHeight - alongTheChain * 8.f;
  _cameras.event->SetPosition(place).SetRotation(Euler(kOverviewPitch, 0, 0) *
                                                 LookRotation(Horizontal(place - OverviewPosition())));
}

Sequence PtpEvtStageIn::BuildFlight() const {
  const Sequence flight = Sequence::Create().AppendInterval(1.5f);
  // A single platform starts at the overview already, so just the pauses of 1.5 and 0.3 seconds
  // come before the final glide.
  if (_world.PlatformLength() >= 2) {
    const Vec3 end = OverviewPosition();
    flight.Append(Glide(*_cameras.event, end, Euler(kOverviewPitch, 0, 0), kSecondsPerUnit * Length(end)));
  }
  return flight.AppendInterval(0.3f).Append(GlideToBattleCamera());
}

// Must hold before this flight is used, because BuildFlight dereferences the boss without a check.
bool PtpEvtStageInFirstPlatformBoss::Suits(const PtPGameWorld& world) {
  return world.PlatformLength() <= 1 && FirstPlatformBoss(world);
}

Sequence PtpEvtStageInFirstPlatformBoss::BuildFlight() const {
  Actor::NPCController& boss = *FirstPlatformBoss(_world);
  Node& camera = *_cameras.event;
  return Sequence::Create()
      .AppendInterval(1)
      .AppendCallback([this] { _world.SetActiveActorNamePlate(false, false, false); })
      .AppendInterval(2)
      .Append(
          Glide(camera, Fighters::PositionOf(boss) + kCameraOffsetBeforeBoss, Euler(kCameraPitchAtEnemy, 0, 0), 0.4f))
      .Append(BossTaunt({boss}, camera))
      .Append(GlideToBattleCamera())
      .AppendCallback([this] { _world.SetActiveActorNamePlate(true, true, false); });
}

}  // namespace App::Layer::Game::Evt
