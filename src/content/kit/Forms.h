// The controls of the developer panels. Each function dresses a node that already has its place and size.
#pragma once

#include "content/kit/Ui.h"

namespace App::Content {

// A check box with a "Label" beside it.
Ui MakeToggle(Ui ui, const std::string& label, bool on = false, const Theme::TextStyle& style = Theme::kInkText);
// A bar with a handle that can be dragged.
Ui MakeSlider(Ui ui, float value = 0);
Ui MakeInputField(Ui ui, const std::string& text = {});
// Gives its "Viewport/Content": a column whose children span its width and keep their own height.
Ui MakeScrollList(Ui ui);

}  // namespace App::Content
