/*
 * Wraps file operations so that failures inside them are logged and returned as false or nothing
 * instead of thrown. Helpers throw on a failed system call and Attempt catches it. Write goes
 * through a draft: fill it, force it to disk, rename it over the target, then sync the folder.
 * That order keeps a half-written file from taking the target's place.
 */
#include "foundation/save/ApplicationIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace App::ApplicationIO {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Call it straight after the operation it checks, since a later call may overwrite `errno`.
void Check(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

File Open(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  Check(file != nullptr);
  return file;
}

void WriteToDisk(const fs::path& path, std::string_view bytes) {
  const File file = Open(path, "wb");
  // Writing one item of the full size gives 1 only if all bytes went out. An empty text would give
  // 0, so it is let through first.
  Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
  // The flush hands the C buffer to the system and `fsync` then forces it to disk; in the other
  // order the buffered bytes would be missed.
  Check(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
}

// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

template <class Work>
bool Attempt(std::string_view verb, const fs::path& path, Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Engine::Log::Error("Cannot {} {}: {}", verb, path.string(), error.what());
    return false;
  }
}

}  // namespace

bool MayExist(const fs::path& path) {
  std::error_code ignored;
  // The status is that of a link itself, so a broken link still counts. So does a path whose
  // status cannot be read, hence "may".
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> Read(const fs::path& path) {
  std::string bytes;
  const bool isRead = Attempt("read", path, [&] {
    bytes.resize(fs::file_size(path));
    const File file = Open(path, "rb");
    // A file that shrank after its size was taken gives fewer bytes and fails here. An empty file
    // passes, as 0 equals 0.
    Check(std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size());
  });
  return isRead ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Write(const fs::path& path, std::string_view bytes) {
  // The draft lies beside the target, because a rename cannot cross file systems.
  const fs::path draft = fs::path(path) += ".tmp";
  const bool isWritten = Attempt("write", path, [&] {
    fs::create_directories(path.parent_path());
    WriteToDisk(draft, bytes);
    fs::rename(draft, path);
    SyncFolder(path.parent_path());
  });
  std::error_code ignored;
  // Clears away a draft left by a failed step; an error in doing so does not change the result.
  if (!isWritten) fs::remove(draft, ignored);
  return isWritten;
}

bool Move(const fs::path& from, const fs::path& to) {
  return Attempt("move", from, [&] { fs::rename(from, to); });
}

bool Delete(const fs::path& path) {
  // Removing a path that does not exist is not an error, so it returns true.
  return Attempt("delete", path, [&] { fs::remove(path); });
}

bool DeleteDirectory(const fs::path& path) {
  return Attempt("delete", path, [&] { fs::remove_all(path); });
}

}  // namespace App::ApplicationIO
