// Faces and garments that several figures share. Faces leave decal layer 0 free for a mask or a muzzle.
#pragma once

#include "content/fighters/skins/Figure.h"

namespace App::Content::Features {

// Whites with pupils, for coloured heads.
void WideEyes(Figure& f, Color iris = Paints::kInk);
// Dark and shiny, for pale faces.
void BeadEyes(Figure& f, float size = 1);
// The same with lashes and rosy cheeks.
void SweetEyes(Figure& f);
// Narrowed under lowered brows.
void FierceEyes(Figure& f, Color white = kWhite, Color brows = Paints::kWine);

void Smile(Figure& f, float y = -0.07f);
void Grin(Figure& f);
void Scowl(Figure& f);
// Bared teeth.
void Snarl(Figure& f);
void Blush(Figure& f);
void Nose(Figure& f, Color color, float radius = 0.032f);
// The opening of a hood.
void FacePatch(Figure& f, Color skin);
// Covers the top and back of the head and leaves the brow free.
void Hair(Figure& f, Color color);
// The hair that shows at the back, below a hat.
void Nape(Figure& f, Color color);

void Belt(Figure& f, Color strap, std::optional<Color> buckle = Paints::kGold);
void Bib(Figure& f, Color color);
void Collar(Figure& f, Color color, float thickness = 0.04f);
// A collar with an end that flies behind.
void Scarf(Figure& f, Color color, Color fringe);
void Skirt(Figure& f, Color color, Color hem, float radius, float hemHeight);
void Cape(Figure& f, Color top, Color bottom, float halfWidth);
void BatWings(Figure& f, Color bones, Color skin, float size);
// Makes the tail swing from the seat, not from the shoulders.
MeshBuilder& RumpTail(Figure& f);

}  // namespace App::Content::Features
