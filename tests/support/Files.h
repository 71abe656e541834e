#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Creates the folder if need be.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteServicesJson(const std::filesystem::path& home, const std::string& json) {
  WriteFile(home / "config/services.json", json);
}
