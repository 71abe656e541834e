#pragma once

namespace App::Layer::Game::GameLogicModule {

// Lets the player feel the hits that opponents take: at most one buzz in each cool time, strong after a critical.
class HitVibrate {
 public:
  static constexpr float CoolTimeSec = 0.05f;

  void OnHit() { _isHit |= Enable; }
  void OnCriticalHit() { _isCritical |= Enable; }
  void FixedUpdate();
  void RestStatus();

  bool Enable = true;

 private:
  float _lastVibrateSec = 0;
  float _totalDeltaSec = 0;
  bool _isHit = false;
  bool _isCritical = false;
};

}  // namespace App::Layer::Game::GameLogicModule
