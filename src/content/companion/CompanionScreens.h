#pragma once

#include "foundation/Prelude.h"

// The templates of the maker's companion kit. Their labels come in Japanese and English.
namespace App::Content {

void BuildReviewCanvas(Node& root);
void BuildCollectingMenu(Node& root);

}  // namespace App::Content
