// Whole files, as bytes. What the file system refuses is logged as an error and returned as a failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace App::ApplicationIO {

// False only when there is certainly nothing by that name.
bool MayExist(const std::filesystem::path& path);

std::optional<std::string> Read(const std::filesystem::path& path);
// Creates the folder if need be. The bytes go to a new file, which is flushed to the disk and then takes the name.
bool Write(const std::filesystem::path& path, std::string_view bytes);
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

// Both are true when there was nothing to delete.
bool Delete(const std::filesystem::path& path);
bool DeleteDirectory(const std::filesystem::path& path);

}  // namespace App::ApplicationIO
