// The three kinds of ad, each tied to its events of the ad network.
#pragma once

#include <string>

#include "foundation/ads/WaitResultAd.h"

namespace App::Ad {

// An ad that covers the screen, one request at a time.
class FullScreenAd : public Trackable {
 public:
  void Update() { _waitResultAd.Update(); }

 protected:
  // Fails at once while another request is under way.
  void Request(Callback<bool()> tryShow, ResultCallback callback);
  // A listener for one of the network's events that hands it to the waiter.
  Action ToWaiter(void (WaitResultAd::*event)());
  // The request is over, and its callback is about to run.
  virtual void OnResult() {}

  WaitResultAd _waitResultAd;
};

class RewardAd : public FullScreenAd {
 public:
  void Init();
  bool Available() const { return _available; }
  void Play(std::string placement, ResultCallback callback);

 private:
  bool _available = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  void Init();
  bool Available() const;
  void Play(ResultCallback callback);

 private:
  // Only a result asks for the next one: a load that fails is not tried again.
  void OnResult() override { Load(); }
  void Load();

  bool _availableLoaded = false;
};

class BannerAd : public Trackable {
 public:
  void Init();

  // Whether the banner is wanted once it has loaded.
  bool IsShowing = true;
  bool Loadedbanner = false;

 private:
  void OnLoaded();
};

}  // namespace App::Ad
