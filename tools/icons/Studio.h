#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/OffscreenView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "foundation/Prelude.h"

namespace App::Icons {

// A run of its own, with the tables loaded and one camera, in which a family of square icons is photographed.
class Studio {
 public:
  Studio(std::string family, int pixels, OffscreenView::Background background);
  ~Studio();

  // Build the subjects under this.
  Node& Stage() const;
  Camera& GetCamera() const { return *_camera; }

  // Lets the stage settle for so many frames first.
  Picture Shoot(int frames);
  // As assets/sprites/icons/<family>/<name>.png.
  void Save(const Picture& picture, std::string_view name) const;

 private:
  std::string _family;
  std::filesystem::path _home;
  OffscreenView _view;
  Runtime _runtime;
  Ref<Camera> _camera;
};

}  // namespace App::Icons
