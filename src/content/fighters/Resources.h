// The models that fighters and weapons are dressed in. Each builder adds active children to a parent that the caller
// keeps hidden, and leaves them on that parent's layer.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// One child for each character model of the catalogue, under the model's name.
void BuildAvatarResource(Node& resource);

// One child for each prisoner, animated by the booleans of PrisonGirlModelContainer.
void BuildPrisonerSkins(Node& skins);

// One child for each start, middle and end part of the weapon catalogue, under the part's name.
void BuildWeaponResource(Node& resource);

}  // namespace App::Content
