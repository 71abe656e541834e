#include "effect/pool/BonusCoinEffect.h"

namespace App::Effect {

void BonusCoinEffect::Shot(ePattern pattern) {
  const ELEM* element = CauseEffect(GetNode().Position(), Quat{});
  if (!element) return;
  // The element may still have the burst of its last use switched on.
  for (size_t index = 0; index < kBurstNames.size(); ++index) {
    if (Node* burst = element->obj->Find(kBurstNames[index])) burst->SetActive(index == static_cast<size_t>(pattern));
  }
}

}  // namespace App::Effect
