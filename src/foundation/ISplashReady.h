#pragma once

#include "foundation/Prelude.h"

namespace App {

// A component of the main scene that the splash waits for. It is asked once a frame and must stay ready once it is.
class ISplashReady : public virtual Trackable {
 public:
  virtual bool IsReadyForSplash() const = 0;
};

}  // namespace App
