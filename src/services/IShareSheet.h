#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App::Services {

// The device's sheet from which the player passes something on to another app.
class IShareSheet {
 public:
  struct Post {
    std::string text;
    std::optional<std::string> link;
    std::optional<std::filesystem::path> picture;  // a PNG file
  };

  virtual ~IShareSheet() = default;

  virtual void Show(const Post& post) = 0;
};

}  // namespace App::Services
