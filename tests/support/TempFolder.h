/*
 * Owns a uniquely named folder in the system's temporary directory for as long as the object
 * lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A new, empty folder that goes away with this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "inkwhirl-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps the destructor from throwing.
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
