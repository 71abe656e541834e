#pragma once

#include "engine/ui/Button.h"
#include "foundation/scene/ObjectItem.h"

namespace App::DevTools {

// Makes `handler` the only listener of the button at `path`.
inline void OnClick(LookupRoot root, std::string path, Action handler) {
  Event<>& clicks = ObjectItem<Button>(std::move(path)).Require(root).OnClick;
  clicks.Clear();
  clicks.Add(std::move(handler));
}

}  // namespace App::DevTools
