/*
 * Checks that saves survive what can happen to them: edits, damage, a file that cannot be moved, a
 * full disk and a killed process. Tests write through WriteData, then change or compare the stored
 * file directly through File(), and read back through ReadData. The rule behind most of them is
 * that a record is either read whole or reported, and that an existing file is never lost to a
 * failed step. The last two tests use process limits, signals and fork, so they need a POSIX
 * system.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "foundation/save/CEncrypt.h"
#include "foundation/save/LocalSaveData.h"
#include "support/Files.h"
#include "support/TestRun.h"

namespace App::LocalSaveData {
namespace {

using namespace testing;

class LocalSaveDataTest : public TestRun {
 protected:
  static std::filesystem::path File() { return DataPath() / "UserData"; }

  // Missing and damaged both become nullopt, so an empty save, which reads as "", stays distinct
  // from either.
  static std::optional<std::string> Read() {
    std::string text;
    return ReadData("UserData", text) == ReadResult::Read ? std::optional(text) : std::nullopt;
  }
};

TEST(StorageSettingsTest, ThePasswordAndTheSaltMustHaveTheirFormsAndAreNeverQuoted) {
  const std::string password = "q7!Whirl#Ink2-z";
  const std::string salt = "6C1F9A42-D83B-4E57-A0C6-3B7E5D21F894";
  const auto settings = [](std::string_view password, std::string_view salt) {
    return nlohmann::json{{"password", password}, {"salt", salt}}.dump();
  };
  EXPECT_EQ(CEncrypt::Secret::Parse(settings(password, salt)).salt, salt);
  // One fault each: a password one character short, one with a space, a salt in small letters, one
  // with a hyphen moved, one too long, no salt at all, and a bare string instead of an object.
  const std::string refused[] = {
      settings(password.substr(1), salt),
      settings("q7!Whirl Ink2-z", salt),
      settings(password, "6c1f9a42-d83b-4e57-a0c6-3b7e5d21f894"),
      settings(password, "6C1F9A42D-83B-4E57-A0C6-3B7E5D21F894"),
      settings(password, salt + "0"),
      nlohmann::json{{"password", password}}.dump(),
      "\"" + password + "\"",
  };
  for (const std::string& text : refused) {
    try {
      CEncrypt::Secret::Parse(text);
      ADD_FAILURE() << text;
    } catch (const Engine::FatalError& error) {
      // The piece starts at the second character, so it is also found in the shortened password.
      EXPECT_THAT(error.what(), Not(HasSubstr(password.substr(1, 8))));
    }
  }
}

TEST_F(LocalSaveDataTest, ReadsBackWhatItWroteAndEqualTextsGiveEqualFiles) {
  std::string text;
  EXPECT_EQ(ReadData("UserData", text), ReadResult::Missing);
  for (const std::string written : {"{\"Coin\":1}", "8 units.", "名前 🌀", "", " \n"}) {
    ASSERT_TRUE(WriteData("UserData", written));
    const std::string stored = ReadFile(File());
    EXPECT_EQ(Read(), written);
    WriteData("UserData", written);
    // Writing the same text twice gives the same bytes, so the encipherment must not mix in
    // anything random.
    EXPECT_EQ(ReadFile(File()), stored);
  }
}

TEST_F(LocalSaveDataTest, AcceptsASaveThatAnEditorGaveAMarkAndALineEnd) {
  WriteData("UserData", "{\"Coin\":1}");
  // Puts a UTF-8 byte order mark before the stored text and a Windows line end after it.
  WriteFile(File(), "\xEF\xBB\xBF" + ReadFile(File()) + "\r\n");
  EXPECT_EQ(Read(), "{\"Coin\":1}");
}

TEST_F(LocalSaveDataTest, BytesAreEncipheredOnlyInTheDataFolder) {
  const std::vector<uint8_t> bytes{'a', 0, 255};
  std::vector<uint8_t> read;
  ASSERT_TRUE(WriteDataBytes("a/b", bytes) && WriteCacheBytes("a/b", bytes));
  // Three bytes are padded to a block of 16 in the data folder, while the cache keeps them as they
  // are.
  EXPECT_EQ(ReadFile(DataPath() / "a/b").size(), 16u);
  EXPECT_EQ(ReadFile(CacheDataPath() / "a/b").size(), 3u);
  EXPECT_EQ(ReadDataBytes("a/b", read), ReadResult::Read);
  EXPECT_EQ(read, bytes);

  EXPECT_TRUE(DeleteData("a/b"));
  EXPECT_EQ(ReadDataBytes("a/b", read), ReadResult::Missing);
  // The cache file of the same name is not touched by the deletion.
  EXPECT_EQ(ReadCacheBytes("a/b", read), ReadResult::Read);
}

TEST_F(LocalSaveDataTest, DamagedFilesAreReportedAndEachIsKept) {
  WriteData("UserData", R"({"Coin":123456,"Version":4})");
  const std::string good = ReadFile(File());
  // Records cut at several lengths, text that is not in the stored form, raw bytes and a run of
  // zeros.
  const std::vector<std::string> damaged{
      good.substr(0, 21), good.substr(0, 20),   good.substr(0, 64), "not*base", "====",
      "\xFF\xFE\x01",     std::string(64, '\0')};
  std::string text;
  for (const std::string& bytes : damaged) {
    WriteFile(File(), bytes);
    EXPECT_EQ(ReadData("UserData", text), ReadResult::Damaged) << bytes;
    EXPECT_TRUE(MoveDataAside("UserData"));
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    // Each move takes the next free number, so an earlier damaged file is not replaced by a later
    // one.
    EXPECT_EQ(ReadFile(DataPath() / fmt::format("UserData.damaged-{}", i + 1)), damaged[i]);
  }
}

TEST_F(LocalSaveDataTest, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  // Long enough to leave room for ".tmp" but not for ".damaged-1". Permissions would not stop root.
  const std::string name(250, 'n');
  // With ".tmp" the name has 254 characters, which fits the usual limit of 255; with ".damaged-1"
  // it would have 260.
  WriteFile(DataPath() / name, "precious");
  EXPECT_FALSE(MoveDataAside(name));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  // The write itself would have had room, so it is refused because the old file could not be put
  // aside.
  EXPECT_FALSE(WriteData(name, "new"));
  EXPECT_EQ(ReadFile(DataPath() / name), "precious");
}

TEST_F(LocalSaveDataTest, AFullDiskLeavesTheOldRecord) {
  WriteData("UserData", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. A lowered hard limit could not be raised again without
  // privileges.
  const rlimit tight{.rlim_cur = 1 << 20, .rlim_max = usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  // As long as the limit itself, so the record outgrows it once it is enciphered.
  const bool isWritten = WriteData("UserData", std::string(tight.rlim_cur, 'n'));
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(isWritten);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UserData")));
  EXPECT_EQ(Read(), "old");
}

TEST_F(LocalSaveDataTest, BeingKilledDuringASaveLeavesAWholeRecord) {
  // Different letters and lengths, so a mixture or a cut record equals neither.
  const std::string records[] = {std::string(50'000, 'a'), std::string(70'000, 'b')};
  WriteData("UserData", records[0]);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child enters this loop, and it never leaves it, so it cannot run on into the rest
    // of the test.
    for (int turn = 1; child == 0; turn = 1 - turn) WriteData("UserData", records[turn]);
    // The wait grows from 2 ms to about 21.5 ms over the rounds, so the kill falls at different
    // moments of a save.
    usleep(2000 + round * 331);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing writes while the record is read.
    waitpid(child, nullptr, 0);
    const auto text = Read();
    ASSERT_TRUE(text == records[0] || text == records[1]) << "round " << round;
  }
}

}  // namespace
}  // namespace App::LocalSaveData
