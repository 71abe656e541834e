#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>

#include "actor/IGroundAccess.h"

namespace App::Layer::Game::GameLogicModule {

// Decides when the danger warning shows: while the player is being knocked about harder than any opponent, or stands
// near the rim with an opponent close by.
class WarningStatus {
 public:
  bool IsWarning() const { return _losingDamageRace || _corneredAtRim; }
  // `msg` is a fighter's hit report, such as "hit_1.5".
  void OnHit(int wid, std::string_view msg);
  // Once in each step of play.
  void Update(Vec3 pcPosition, const IGroundAccess& ground, std::span<const Vec3> enemyPositions);
  void Reset();
  void ResetHitLog();

 private:
  // The knock-back that one fighter took in each of the last steps.
  struct DamageHitLog {
    static constexpr int HitFrameLogLength = 30;

    float CloseStepAndAverage();

    float thisStep = 0;
    std::array<float, HitFrameLogLength> steps{};
    int next = 0;
  };

  void UpdateDamageRace();

  std::map<int, DamageHitLog> _hitLogs;  // by weapon id
  bool _losingDamageRace = false;
  bool _corneredAtRim = false;
};

}  // namespace App::Layer::Game::GameLogicModule
