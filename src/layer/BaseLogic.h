#pragma once

#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game {

// One screen mode of a scene layer: home, battle, a reward stage. It is live from the layer's next pass after being
// added until the pass after being removed, and it drives the views in its own list meanwhile.
class BaseLogic : public ManagedBaseWithUpdater {
 public:
  void OnAddedUpdater() override { currentUpdateEnabled = true; }
  void OnRemovedUpdater() override { currentUpdateEnabled = false; }

  virtual bool LockedByAd() const { return _lockedByAd; }
  virtual void SetLockedByAd(bool locked) { _lockedByAd = locked; }
  // Whether requests are acted on now. Those that arrive otherwise are dropped without an answer.
  virtual bool CurrentUpdateEnabled() const { return currentUpdateEnabled && !LockedByAd(); }

 protected:
  // Wraps a request handler so that it runs only while CurrentUpdateEnabled.
  template <class Handler>
  auto WhileLive(Handler handler) {
    return [this, handler](auto&&... args) {
      if (CurrentUpdateEnabled()) handler(args...);
    };
  }

  bool currentUpdateEnabled = false;

 private:
  bool _lockedByAd = false;
};

}  // namespace App::Layer::Game
