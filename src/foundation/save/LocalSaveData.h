// The game's files: an encrypted data folder and a plain cache folder. A failure is logged and returned, never thrown.
// A write replaces its file in one step, so a crash or a full disk leaves the old contents or the new, whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace App::LocalSaveData {

enum class ReadResult {
  Read,
  Missing,
  // The file is there, but cannot be read or deciphered.
  Damaged,
};

// Blank text is stored, and read back, as it is.
bool WriteData(std::string_view fileChildPath, std::string_view contents);
ReadResult ReadData(std::string_view fileChildPath, std::string& contents);
bool WriteDataBytes(std::string_view fileChildPath, std::span<const uint8_t> contents);
ReadResult ReadDataBytes(std::string_view fileChildPath, std::vector<uint8_t>& contents);

// Keeps a file that cannot be used, as "<name>.damaged-N" with the first free N, and logs a warning.
// If it cannot be moved, the result is false and every write to that file is refused for the rest of the run.
bool MoveDataAside(std::string_view fileChildPath);

// True when the file is gone, also if it never was there.
bool DeleteData(std::string_view fileChildPath);
void DeleteDataAll();

bool WriteCache(std::string_view fileChildPath, std::string_view contents);
ReadResult ReadCache(std::string_view fileChildPath, std::string& contents);
bool WriteCacheBytes(std::string_view fileChildPath, std::span<const uint8_t> contents);
ReadResult ReadCacheBytes(std::string_view fileChildPath, std::vector<uint8_t>& contents);
bool DeleteCache(std::string_view fileChildPath);
void CleanCacheFolder();

std::filesystem::path PersistentDataPath();
std::filesystem::path DataPath();
std::filesystem::path CacheDataPath();

}  // namespace App::LocalSaveData
