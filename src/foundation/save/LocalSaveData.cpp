/*
 * Reads and writes named files in two folders, one enciphered and one plain. Each read or write
 * makes a short-lived Folder, whose secret pointer decides whether the contents pass through
 * CEncrypt. Writes end in Store, and reads go through Load, which sorts the outcome into a
 * ReadResult. The secret and the set of damaged files that must not be overwritten are shared
 * through PerRun<Storage>. A caller that wants to keep a Damaged file must call MoveDataAside
 * before writing again, since Store would otherwise replace it.
 */
#include "foundation/save/LocalSaveData.h"

#include <optional>
#include <set>

#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"
#include "foundation/Prelude.h"
#include "foundation/save/ApplicationIO.h"
#include "foundation/save/CEncrypt.h"
#include "foundation/save/Encoding.h"
#include "foundation/util/Text.h"

namespace App::LocalSaveData {
namespace {

namespace fs = std::filesystem;

struct Storage {
  CEncrypt::Secret secret = CEncrypt::Secret::FromSettings();
  // Damaged files that could not be moved aside. They may be all that is left of a player's progress.
  std::set<fs::path> keptFiles;
};

// One of the two folders, with the way that its files are encoded.
class Folder {
 public:
  static Folder Data() { return {DataPath(), &PerRun<Storage>().secret}; }
  static Folder Cache() { return {CacheDataPath(), nullptr}; }

  bool WriteText(std::string_view child, std::string_view text) const {
    // Blank text skips the cipher, and DecodeText does the same. The two tests must stay alike, or
    // such files would read as damaged.
    if (!_secret || IsBlank(text)) return Store(child, text);
    const auto encrypted = CEncrypt::EncryptString(text, *_secret);
    return encrypted && Store(child, *encrypted);
  }

  bool WriteBytes(std::string_view child, std::span<const uint8_t> contents) const {
    // Bytes have no exception for blank contents: an empty span is enciphered too, and becomes one
    // block of 16 bytes.
    const std::string bytes(contents.begin(), contents.end());
    const auto stored = _secret ? CEncrypt::Encrypt(bytes, *_secret) : bytes;
    return stored && Store(child, *stored);
  }

  ReadResult ReadText(std::string_view child, std::string& text) const {
    return Load(child, text, [this](const std::string& stored) { return DecodeText(stored); });
  }

  ReadResult ReadBytes(std::string_view child, std::vector<uint8_t>& bytes) const {
    return Load(child, bytes,
                [this](const std::string& stored) { return _secret ? CEncrypt::Decrypt(stored, *_secret) : stored; });
  }

  // An empty child would name the folder itself, hence the test here and in Store.
  bool Delete(std::string_view child) const { return !IsBlank(child) && ApplicationIO::Delete(_path / child); }

 private:
  Folder(fs::path path, const CEncrypt::Secret* secret) : _path(std::move(path)), _secret(secret) {}

  bool Store(std::string_view child, std::string_view bytes) const {
    if (IsBlank(child)) return false;
    const fs::path path = _path / child;
    // The set is searched by the path as it is spelled, so MoveDataAside and the write must name
    // the file by the same child.
    if (PerRun<Storage>().keptFiles.contains(path)) {
      Log::Warning("Not saving: {} is damaged and could not be moved aside", path.string());
      return false;
    }
    return ApplicationIO::Write(path, bytes);
  }

  template <class Contents, class Decode>
  ReadResult Load(std::string_view child, Contents& contents, Decode decode) const {
    // Cleared first, so that a Missing or Damaged result never leaves the caller with old
    // contents.
    contents.clear();
    // MayExist is true in doubt, so a file whose presence is uncertain goes on to Read, and a
    // failure there counts as Damaged and not as Missing.
    if (IsBlank(child) || !ApplicationIO::MayExist(_path / child)) return ReadResult::Missing;
    const auto stored = ApplicationIO::Read(_path / child);
    const auto decoded = stored ? decode(*stored) : std::nullopt;
    if (!decoded) return ReadResult::Damaged;
    contents.assign(decoded->begin(), decoded->end());
    return ReadResult::Read;
  }

  std::optional<std::string> DecodeText(const std::string& stored) const {
    // FromTextFile throws for malformed UTF-16, whereas DecryptString logs its own failure and
    // returns an empty result. Load reports both as Damaged.
    try {
      const std::string text = Encoding::FromTextFile(stored);
      return !_secret || IsBlank(text) ? text : CEncrypt::DecryptString(text, *_secret);
    } catch (const std::runtime_error& error) {
      Log::Warning("A file in {} is damaged: {}", _path.string(), error.what());
      return std::nullopt;
    }
  }

  fs::path _path;
  const CEncrypt::Secret* _secret;  // null for plain files
};

// With "save.damaged-1" already there, "save" gets "save.damaged-2". symlink_status does not
// follow links, so a dangling link also counts as a taken name.
fs::path FreeNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path candidate = fmt::format("{}.damaged-{}", path.string(), number);
    // A folder that cannot be searched ends the loop too, and the move then fails.
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(candidate, ignored))) return candidate;
  }
}

}  // namespace

bool WriteData(std::string_view fileChildPath, std::string_view contents) {
  return Folder::Data().WriteText(fileChildPath, contents);
}
ReadResult ReadData(std::string_view fileChildPath, std::string& contents) {
  return Folder::Data().ReadText(fileChildPath, contents);
}
bool WriteDataBytes(std::string_view fileChildPath, std::span<const uint8_t> contents) {
  return Folder::Data().WriteBytes(fileChildPath, contents);
}
ReadResult ReadDataBytes(std::string_view fileChildPath, std::vector<uint8_t>& contents) {
  return Folder::Data().ReadBytes(fileChildPath, contents);
}
bool DeleteData(std::string_view fileChildPath) { return Folder::Data().Delete(fileChildPath); }
// Files that MoveDataAside has renamed lie in the same folder and go too.
void DeleteDataAll() { ApplicationIO::DeleteDirectory(DataPath()); }

bool MoveDataAside(std::string_view fileChildPath) {
  const fs::path path = DataPath() / fileChildPath;
  const fs::path aside = FreeNameBeside(path);
  if (!ApplicationIO::Move(path, aside)) {
    // The damaged file still has its own name here, so without this entry the next write would
    // replace it.
    PerRun<Storage>().keptFiles.insert(path);
    return false;
  }
  Log::Warning("{} cannot be used. It has been kept as {}", path.string(), aside.string());
  return true;
}

bool WriteCache(std::string_view fileChildPath, std::string_view contents) {
  return Folder::Cache().WriteText(fileChildPath, contents);
}
ReadResult ReadCache(std::string_view fileChildPath, std::string& contents) {
  return Folder::Cache().ReadText(fileChildPath, contents);
}
bool WriteCacheBytes(std::string_view fileChildPath, std::span<const uint8_t> contents) {
  return Folder::Cache().WriteBytes(fileChildPath, contents);
}
ReadResult ReadCacheBytes(std::string_view fileChildPath, std::vector<uint8_t>& contents) {
  return Folder::Cache().ReadBytes(fileChildPath, contents);
}
bool DeleteCache(std::string_view fileChildPath) { return Folder::Cache().Delete(fileChildPath); }
void CleanCacheFolder() { ApplicationIO::DeleteDirectory(CacheDataPath()); }

fs::path PersistentDataPath() { return Runtime::Current().Options().dataFolder; }
fs::path DataPath() { return PersistentDataPath() / "Data"; }
// A subfolder of its own, so that CleanCacheFolder leaves anything else in the cache folder alone.
fs::path CacheDataPath() { return Runtime::Current().Options().cacheFolder / "Cache"; }

}  // namespace App::LocalSaveData
