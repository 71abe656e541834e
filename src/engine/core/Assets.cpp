/*
 * Finds, checks and reads files in the `assets` folder that lies beside the executable's own
 * folder.
 */
#include "engine/core/Assets.h"

#include <fstream>

namespace Engine::Assets {

std::filesystem::path PathOf(std::string_view name) {
  // Worked out once from the running binary, so the working directory has no influence:
  // /opt/game/bin/game gives /opt/game/assets.
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder / name;
}

bool Exists(std::string_view name) {
  std::error_code error;
  // With an error code, a failed lookup reads as false instead of throwing.
  return std::filesystem::is_regular_file(PathOf(name), error);
}

std::string Read(std::string_view name) {
  const std::filesystem::path path = PathOf(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw FatalError("Cannot read " + path.string() + ": " + error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw FatalError("Cannot read " + path.string());
  }
  return bytes;
}

}  // namespace Engine::Assets
