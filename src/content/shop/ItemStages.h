// The small 3D stages on which skins are shown off. Everything here starts hidden.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Fills an "AvatarShowRoom" object: the turntable and the backdrop behind the shop.
void BuildAvatarShowRoom(Node& root);

// Each adds the two reveal stages and their two screens to a scene layer. They come as a set, because a stage is
// photographed into the picture of the screen that it is shown with.
// "AvatarGetShow", "AvatarGetShowBGGrayout", "GetAvatarUI" and "GetAvatarUIGrayout".
void AddArenaReveals(Node& layer);
// The same four names, each ending in "PtP".
void AddPlatformReveals(Node& layer);

}  // namespace App::Content
