/*
 * Reads and writes whole files as raw bytes, and uses that to place settings in a home folder or
 * fetch an example.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Assets.h"

// Creates the folder if need be.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteServicesJson(const std::filesystem::path& home, const std::string& json) {
  WriteFile(home / "config/services.json", json);
}

// One of the ready-made services.json files in examples/.
inline std::string ReadExample(const std::string& name) {
  // Resolving links first makes the ".." steps start from the real folder.
  return ReadFile(std::filesystem::canonical(Engine::Assets::PathOf("settings")) / "../../examples" / (name + ".json"));
}
