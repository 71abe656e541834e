#pragma once

#include "foundation/Prelude.h"

namespace App::Ad {

enum class eResultState {
  Fail,      // nothing was shown
  Skip,      // a rewarded video was closed before its reward
  Rewarded,  // the reward was earned, or an interstitial was shown and closed
};

using ResultCallback = Callback<void(eResultState)>;

}  // namespace App::Ad
