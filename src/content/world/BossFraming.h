#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace App::Content {

// The events frame a fighter of ordinary size. While its view stands close to a boss, this moves the view's camera and
// opens its lens, so that the boss fits as well. Add it after the camera's screen fit, which sets the lens each frame.
class BossFraming : public Component {
 public:
  // Both are for a boss of double size.
  struct Allowance {
    Vec3 shift{0};
    float widening = 0;  // the share by which the picture grows
  };

  Vec3 restPosition{0};
  Allowance allowance;

  auto Authored() { return std::tie(restPosition, allowance); }

 private:
  void OnLateUpdate() override;

  // How much bigger than an ordinary fighter the boss before the view is; it fades to 0 with the distance.
  float ExtraSize() const;
};

}  // namespace App::Content
