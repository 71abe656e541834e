// The fighters' side of a scene. Set the layer of the node first: what is built on a small stage's own layer stays on
// it, and so is seen by that stage's camera only and touches nothing.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills an "Actors" object: the ActorFactory, its pool, the four templates and both skin resources.
void BuildActors(Node& actors);

// Fills a "weapon" object with a PCWeapon that is only for show. It is unseen until it is dressed and given a shape,
// which then lies on its xz plane, within 1 of its origin.
void BuildDisplayWeapon(Node& weapon);

// Fills a "Weapon" object with a display weapon at "weapon" and the parts to dress it in at "Resource/WeaponResource".
void BuildWeaponStand(Node& stand);

}  // namespace App::Content
