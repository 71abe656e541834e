#include "content/kit/Motions.h"

#include <utility>

#include "engine/anim/Animator.h"

namespace App::Content {

Ui PlayWhenShown(Ui ui, Clip clip) {
  ui.Add<Animator>().SetClip(std::move(clip));
  return ui;
}

Ui PopWhenShown(Ui ui) {
  return PlayWhenShown(ui, Clip{.seconds = 0.3f}.Grow("", {{0, 0}, {0.3f, 1, EaseType::OutBack}}));
}

}  // namespace App::Content
