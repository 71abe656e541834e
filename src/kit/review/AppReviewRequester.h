#pragma once

#include "kit/common/Singleton.h"

namespace App::VeskCollecting::Review {

class IAppReviewRequesterAdapter : public virtual Trackable {
 public:
  // Asks the player, and calls `onConfirm` if they agree.
  virtual void ShowReviewConfirm(Action onConfirm) = 0;
};

// Asks for a store review. A forced request leads to the game's store page; any other is left to the store.
class AppReviewRequester : public Common::Singleton<AppReviewRequester> {
 public:
  static constexpr const char* kObjectName = "AppReviewRequester";

  void Request(bool withOutConfirm, bool forceShow) { AndroidRequest(withOutConfirm, forceShow); }
  void AndroidRequest(bool withOutConfirm, bool forceShow);
  void iOSRequest(bool withOutConfirm, bool forceShow);

  // The store's own in-game prompt. There is no such service here, so the request only goes to the log.
  static void AndroidReview();
  static void StartPlayStoreActivity();

  // Without one, a request that needs a confirmation does nothing.
  Ref<IAppReviewRequesterAdapter> Adapter;

 private:
  void RequestStorePage(bool withOutConfirm, const Action& open);
};

}  // namespace App::VeskCollecting::Review
