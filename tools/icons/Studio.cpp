/*
 * Runs the game in a scratch folder and turns its stage into pictures. The constructor loads the
 * content and tables and adds the camera; callers then build under Stage, call Shoot and pass the
 * result to Save.
 */
#include "Studio.h"

#include <random>

#include "content/Content.h"
#include "data/GlobalModel.h"
#include "engine/scene/Scenes.h"

namespace App::Icons {
namespace {

// Loading the tables also loads a save, which must not be the player's.
std::filesystem::path ScratchFolder() {
  return std::filesystem::temp_directory_path() / fmt::format("inkwhirl-icons-{:x}", std::random_device()());
}

RuntimeOptions Options(const std::filesystem::path& home, int pixels) {
  RuntimeOptions options{.screenWidth = pixels, .screenHeight = pixels};
  options.SetHome(home);
  return options;
}

}  // namespace

// The runtime takes its home from _home, so _home must stay declared before it, and the tables
// load only once that home is set.
Studio::Studio(std::string family, int pixels, OffscreenView::Background background)
    : _family(std::move(family)), _home(ScratchFolder()), _view(background), _runtime(Options(_home, pixels)) {
  Content::Register();
  GlobalModel::Init(true, 0);
  _camera = Stage().AddChild("Camera").Add<Camera>();
}

Studio::~Studio() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_home, ignored);
}

Node& Studio::Stage() const { return Scenes::Persistent(); }

Picture Studio::Shoot(int frames) {
  for (int frame = 0; frame < frames; ++frame) _runtime.RunFrame();
  _view.Draw();
  return _view.ReadPixels();
}

void Studio::Save(const Picture& picture, std::string_view name) const {
  picture.SavePng(fmt::format("{}/{}/{}.png", ICON_FOLDER, _family, name));
}

}  // namespace App::Icons
