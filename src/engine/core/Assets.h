// The shipped files, by their path below the assets folder ("settings/Setting.json").
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// The game cannot go on: wherever this leaves a callback, it is logged and the run ends with a failure status.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Assets {
std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);
// Throws a FatalError that names the file.
std::string Read(std::string_view name);
}  // namespace Assets

}  // namespace Engine
