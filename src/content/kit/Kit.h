// Everything that a screen's builder needs. The shared pictures are in assets/sprites/ui/: the plain marks (plus,
// close, arrows and so on) are white with an ink outline, so they read on any colour and can be tinted.
#pragma once

#include "content/kit/Buttons.h"
#include "content/kit/Forms.h"
#include "content/kit/Pieces.h"
#include "content/kit/Theme.h"
#include "content/kit/Ui.h"
