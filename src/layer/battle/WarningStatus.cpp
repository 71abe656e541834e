/*
 * Hit reports pile up in a log for each weapon id until Update closes the step, averages the logs
 * and compares the player's mean with that of the worst-hit opponent. Update then tests the
 * player's position against the rim. Each test sets its own flag, and either flag alone raises the
 * warning.
 */
#include "layer/battle/WarningStatus.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "actor/controller/PCController.h"

namespace App::Layer::Game::GameLogicModule {
namespace {

// How far the player's mean knock-back must lead the worst-hit opponent's to raise the warning, and to keep it up.
constexpr float kWarningLine = 0.18f;
// Being negative, it keeps a raised warning up until the player's mean is 0.06 below the
// opponent's.
constexpr float kWarningHideLine = -0.06f;
constexpr float kProbeLength = 1.7f;
constexpr float kNpcLength = 3.6f;

bool IsCorneredAtRim(Vec3 player, const IGroundAccess& ground, std::span<const Vec3> enemies) {
  // The probe lies 1.7 further out from the world's origin than the player, so a player exactly at
  // the origin has no outward side to test.
  const Vec3 probe = player + Normalized(player) * kProbeLength;
  if (player == kZero || ground.CheckOnGround(probe)) return false;
  return std::ranges::any_of(enemies, [probe](Vec3 enemy) {
    const float squared = SqrLength(enemy - probe);
    // Measured from the probe, not from the player: an opponent at 2 counts, at 1.5 or 4 not.
    return squared >= kProbeLength * kProbeLength && squared <= kNpcLength * kNpcLength;
  });
}

}  // namespace

void WarningStatus::OnHit(int wid, std::string_view msg) {
  // A report without an underscore, or with nothing after it, is ignored. Repeated underscores are
  // skipped.
  const size_t number = msg.find_first_not_of('_', msg.find('_'));
  if (number == msg.npos) return;
  float power = 0;
  std::from_chars(msg.data() + number, msg.data() + msg.size(), power);
  _hitLogs[wid].thisStep += power;
}

void WarningStatus::Update(Vec3 pcPosition, const IGroundAccess& ground, std::span<const Vec3> enemyPositions) {
  UpdateDamageRace();
  _corneredAtRim = IsCorneredAtRim(pcPosition, ground, enemyPositions);
}

float WarningStatus::DamageHitLog::CloseStepAndAverage() {
  steps[next] = std::exchange(thisStep, 0.f);
  next = (next + 1) % HitFrameLogLength;
  // Divides by 30 even while the log is young: a lone hit of 6 gives 0.2, for 30 steps.
  return std::accumulate(steps.begin(), steps.end(), 0.f) / HitFrameLogLength;
}

void WarningStatus::UpdateDamageRace() {
  float player = 0, worstEnemy = 0;
  for (auto& [weaponId, log] : _hitLogs) {
    float& side = weaponId == Actor::PCController::kWeaponId ? player : worstEnemy;
    side = std::max(side, log.CloseStepAndAverage());
  }
  _losingDamageRace = player - worstEnemy > (_losingDamageRace ? kWarningHideLine : kWarningLine);
}

void WarningStatus::Reset() {
  ResetHitLog();
  _corneredAtRim = false;
}

void WarningStatus::ResetHitLog() {
  _hitLogs.clear();
  _losingDamageRace = false;
}

}  // namespace App::Layer::Game::GameLogicModule
