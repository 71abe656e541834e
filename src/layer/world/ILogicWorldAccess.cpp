/*
 * Hands a help balloon to the prisoner's model, where the prison and its model container may each
 * be null.
 */
#include "layer/world/ILogicWorldAccess.h"

#include "effect/rescue/GirlInPrison.h"

namespace App::Layer::Game {

void ILogicWorldAccess::SelectHelp(HelpBalloon balloon) const {
  PrisonGirlModelContainer* prisoner = GirlInPrison() ? GirlInPrison()->GetGirlModelContainer() : nullptr;
  if (prisoner) prisoner->SelectHelp(balloon);
}

}  // namespace App::Layer::Game
