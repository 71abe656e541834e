// Starting the real game over a home folder.
#include <gmock/gmock.h>

#include <climits>

#include "data/GlobalModel.h"
#include "engine/core/Assets.h"
#include "foundation/save/LocalSaveData.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/vibration/VibrateWrap.h"
#include "playtest/Playtest.h"
#include "support/Files.h"

namespace App {
namespace {

using namespace testing;

// Given the save, the password and the salt, writes the record's text with nothing of the game's own.
constexpr const char* kDecipherScript = R"sh(
derived=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt "pass:$PASSWORD" -kdfopt "salt:$SALT" \
          PBKDF2 | tr -d ':\n')
openssl enc -d -aes-256-cbc -a -A -K "$(echo "$derived" | cut -c1-64)" -iv "$(echo "$derived" | cut -c65-96)" \
        -in "$SAVE" | iconv -f UTF-16LE -t UTF-8 > "$SAVE.json"
)sh";

// A test can start the game several times over one home folder, since the game sits in an optional
// that Launch refills. The folder is declared before the save path built from it, and the game
// comes last, so on teardown the game is destroyed first.
class LaunchTest : public Test {
 protected:
  // This body runs before the members are destroyed, so the last game can still be asked. It
  // dereferences the optional, so a test here has to call Launch at least once.
  ~LaunchTest() override { EXPECT_THAT(_game->TakeErrors(), IsEmpty()); }

  void Launch() {
    // Emplacing destroys the running game before it builds the next one, so two games never share
    // the folder. What the old game saved is what the new one finds.
    _game.emplace(PlaytestOptions{.home = _home.Path(), .scene = "MainScene"});
    _game->RunFrames(10);
  }

  TempFolder _home;
  const std::filesystem::path _save = _home.Path() / "data/Data/UserData";
  std::optional<Playtest> _game;
};

TEST_F(LaunchTest, TheFirstStartWritesASaveThatTheOpensslCommandDeciphers) {
  Launch();
  const Json storage = Json::parse(Assets::Read("settings/Storage.json"));
  // The script reads its inputs from the environment, which the shell started by std::system
  // inherits.
  setenv("PASSWORD", storage["password"].get<std::string>().c_str(), 1);
  setenv("SALT", storage["salt"].get<std::string>().c_str(), 1);
  setenv("SAVE", _save.c_str(), 1);
  // Zero speaks for iconv, the last command of the pipe. The text comparisons below vouch for the
  // deciphering itself.
  ASSERT_EQ(std::system(kDecipherScript), 0);

  const std::string text = ReadFile(_save.string() + ".json");
  EXPECT_EQ(text, GlobalModel::User().ToJson());
  EXPECT_EQ(Json::parse(text), _game->Do("save"));
  // MatchesRegex has to match the whole file, so the save must be one unbroken run of base64 with
  // its padding at the end and no line break, which is also what the -A flag of openssl reads.
  EXPECT_THAT(ReadFile(_save), MatchesRegex("[A-Za-z0-9+/]+=*"));
}

TEST_F(LaunchTest, AnUnusableSaveIsKeptAndTheGameStartsAfresh) {
  Launch();
  const Json fresh = _game->Do("save");
  const std::string good = ReadFile(_save);
  // These three fail as files: one cut in half, one cut to 64 characters and one of plain noise.
  // The good save must be read before any of them replaces it.
  std::vector<std::string> unusable{good.substr(0, good.size() / 2), good.substr(0, 64), "\x93\x07 noise \xC1"};
  for (const char* text : {"[1, 2]", R"({"CupIndex": "many"})", R"({"CupIndex": 1)"}) {
    // WriteData wraps these texts as it does any record, so here the file itself is sound and only
    // the JSON is unusable: an array, a word where a number belongs, and an object that is never
    // closed.
    LocalSaveData::WriteData("UserData", text);
    unusable.push_back(ReadFile(_save));
  }

  for (size_t i = 0; i < unusable.size(); ++i) {
    WriteFile(_save, unusable[i]);
    Launch();
    EXPECT_EQ(_game->Do("save"), fresh) << i;
    // The suffix counts on over the launches because earlier copies stay in the folder: the first
    // case is kept as damaged-1 and the sixth as damaged-6.
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", _save.string(), i + 1)), unusable[i]) << i;
  }
}

// A well-formed record in which every number is `number` and every key is unknown.
std::string AbsurdRecord(int number) {
  Json record = Json::parse(Data::UserData().ToJson());
  for (Json& member : record) {
    if (member.is_number()) member = number;
    if (member.is_string()) member = "unknown";
  }
  // The loop above also overwrote the version, so it is put back; the record has to pass as a
  // current one for its other values to be tried.
  record["version"] = Data::UserDataModel::CurrentVersion;
  record["HavingAvatarNames"] = record["HavingWeaponNames"] = {"unknown", ""};
  record["ActorBonusSkipCounts"] = Json::array({{{"actorKey", "samurai"}, {"count", number}}});
  record["Percent_ActorBonusProgress"] = Json::array({{{"key", "hero"}, {"normalize", number}}});
  return record.dump();
}

TEST_F(LaunchTest, NoStoredValueKeepsEitherModeFromBeingPlayed) {
  Launch();
  for (const char* platformMode : {"1", "0"}) {
    WriteServicesJson(_home.Path(), Json{{"remote", {{"Bouns_v1", "own"}, {"ptp", platformMode}}}}.dump());
    for (int number : {INT_MIN, -1, 0, 1000, INT_MAX}) {
      LocalSaveData::WriteData("UserData", AbsurdRecord(number));
      Launch();
      _game->Do("monkey 300");
      EXPECT_THAT(_game->TakeErrors(), IsEmpty()) << "ptp " << platformMode << ", " << number;
    }
  }
}

// The first pass hears one sound and one vibration. It then sets both switches and saves, so the
// second pass, a new game over the same folder, must hear none.
TEST_F(LaunchTest, TheSavedSwitchesSilenceSoundAndVibration) {
  for (const size_t expected : {1, 0}) {
    Launch();
    // This answer is dropped so that events from the start are not counted with the two calls
    // below.
    _game->Do("events");
    SoundIF::PlaySE("18_cage");
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
    const Json events = _game->Do("events");
    EXPECT_EQ(events["sounds"].size(), expected);
    EXPECT_EQ(events["vibrations"].size(), expected);

    GlobalModel::User().DisableSound = GlobalModel::User().DisableVibrate = true;
    GlobalModel::UserDataModel().Save();
  }
}

TEST_F(LaunchTest, ReportsThePublishersPresetAsALetter) {
  // A missing value gives A, "1" gives B, "2" gives C and a blank gives none. The last case also
  // empties the list of analytics platforms.
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "dimension A"},
      {R"({"remote": {"Bouns_v1": "2"}})", "dimension C"},
      {R"({"remote": {"Bouns_v1": " "}})", "dimension none"},
      {R"({"remote": {"Bouns_v1": "1"}, "analyticsPlatforms": []})", "dimension B"},
  };
  for (const auto& [json, report] : cases) {
    WriteServicesJson(_home.Path(), json);
    Launch();
    EXPECT_EQ(_game->Do("events")["reports"].at(0), report) << json;
  }
}

}  // namespace
}  // namespace App
