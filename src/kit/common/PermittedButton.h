#pragma once

#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "foundation/Prelude.h"
#include "foundation/scene/ObjectItem.h"

namespace App::VeskCollecting::Common {

// Gives the Button on its node one of the kit's actions. The host may forbid a click, for one button or for its kind.
template <class Self>
class PermittedButton : public Component {
 public:
  using Permit = Callback<bool(Self&)>;

  // Asked for every button of this kind that has no permit of its own.
  static Permit& DefaultClickPermit() { return PerRun<Permit>(); }

  void OnClick() {
    const Permit& permit = ClickPermit ? ClickPermit : DefaultClickPermit();
    if (!permit || permit(static_cast<Self&>(*this))) Act();
  }

  Permit ClickPermit;

 private:
  void OnCreate() override {
    ObjectItem<Button>().Require(this).OnClick.Add([this] { OnClick(); });
  }

  virtual void Act() = 0;
};

}  // namespace App::VeskCollecting::Common
