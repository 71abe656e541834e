/*
 * Follows the player's record through storage: first write, save, reload, migration, refunds,
 * repair and the setting aside of damaged data. LoadFrom plants a text as the stored record and
 * loads it. User() then shows the record in memory and Stored() what storage holds, which loading
 * may have rewritten.
 */
#include <climits>

#include "data/TableRun.h"
#include "foundation/save/LocalSaveData.h"

namespace App {
namespace {

using Data::UserData;
using GlobalModel::User;
using testing::ElementsAre;

class Save : public TableRun {
 protected:
  Save() {
    // The prices differ from each other so that a refund shows which levels were counted. They
    // have to be set before the first load.
    File("settings/Setting") = {{"powerLevelPrice", 100},
                                {"powerLevelAddPrice", 10},
                                {"speedLevelPrice", 7},
                                {"totalLevelPrice", 200},
                                {"totalLevelAddPrice", 50}};
  }

  void LoadFrom(std::string_view json, bool totalLevelMode = true) {
    LocalSaveData::WriteData("UserData", json);
    Load(totalLevelMode);
  }

  static std::string Stored(std::string_view name = "UserData") {
    std::string text;
    LocalSaveData::ReadData(name, text);
    return text;
  }
};

TEST_F(Save, AFirstStartWritesTheNewRecord) {
  Load();
  // The text is compared whole, so a renamed, added or reordered field shows up here.
  EXPECT_EQ(Stored(),
            R"({"version":4,"Coin":100,"CupIndex":0,"StageIndex":0,"CupSpeedLevel":1,"CupPowerLevel":1,"InkLevel":0,)"
            R"("SpeedLevel":0,"PowerLevel":0,"OffLineCoinLevel":0,"AvatarName":"stickman_blue",)"
            R"("WeaponAvatarName":"Lightsaber_blue","HavingAvatarNames":["stickman_blue"],)"
            R"("HavingWeaponNames":["Lightsaber_blue"],"KeyCount":0,"ActorBonusSkipCounts":[],)"
            R"("WeaponBonusSkipCounts":[],"BonusPercent":0,"Percent_ActorBonusProgress":[],)"
            R"("Percent_WeaponBonusProgress":[],"TotalUserLevel":1,"LastSelectGetTotalIndex":-1,)"
            R"("SelectGetEventProgress":[],"DisableSound":false,"DisableVibrate":false})");
}

TEST_F(Save, ChangesSurviveARestartOnlyOnceSaved) {
  Load();
  Data::UserDataModel& model = GlobalModel::UserDataModel();
  EXPECT_TRUE(model.AddHavingAvatar("ninja"));
  // The result tells whether something was added: a name already owned and a blank one are both
  // refused.
  EXPECT_FALSE(model.AddHavingAvatar("ninja"));
  EXPECT_FALSE(model.AddHavingWeapon(" "));
  model.AddSkipBonusWeapon("flame");
  model.AddSkipBonusWeapon("flame");
  model.AddSkipBonusActor("alien");
  model.SetProgressPercentBonusActor("hero", 0.1f);
  // A second value for the same key replaces the first, while skips of the same key add up.
  model.SetProgressPercentBonusActor("hero", 0.3f);
  User().DisableSound = true;
  model.Save();
  const UserData saved = User();
  // This change comes after the save, so the restart has to lose it.
  User().Coin = 1;

  Restart();
  Load();
  EXPECT_EQ(User(), saved);
  EXPECT_THAT(User().WeaponBonusSkipCounts, ElementsAre(Data::WeaponBonusSkipCount{"flame", 2}));
  EXPECT_THAT(User().Percent_ActorBonusProgress, ElementsAre(Data::BonusProgress{"hero", 0.3f}));
  // The float is written in its short form, not as the longer digits it has as a double.
  EXPECT_THAT(Stored(), testing::HasSubstr(R"({"key":"hero","normalize":0.3})"));
}

TEST_F(Save, MigrationResetsOnlyWhatIsNewerThanTheRecord) {
  // Version 5 is newer than the current 4 and keeps its number. A field is reset if the record is
  // older than the version that brought it: version 2 keeps its bonus progress and total level,
  // but loses the select index and the sound setting.
  for (int version = 0; version <= 5; ++version) {
    SCOPED_TRACE(version);
    LoadFrom(UserData{.version = version,
                      .Coin = 77,
                      .Percent_ActorBonusProgress = {{"hero", 0.5f}},
                      .TotalUserLevel = 3,
                      .LastSelectGetTotalIndex = 9,
                      .DisableSound = true}
                 .ToJson());
    const UserData stored = UserData::FromJson(Stored()).value();
    EXPECT_EQ(stored.version, std::max(version, 4));
    EXPECT_EQ(stored.Coin, 77);
    EXPECT_EQ(stored.Percent_ActorBonusProgress.empty(), version < 1);
    EXPECT_EQ(stored.TotalUserLevel, version < 2 ? 0 : 3);
    EXPECT_EQ(stored.LastSelectGetTotalIndex, version < 3 ? -1 : 9);
    EXPECT_EQ(stored.DisableSound, version >= 4);
  }
}

TEST_F(Save, LevelsOfTheOtherModeAreRefundedOnce) {
  // The reference is taken once and read after every load, so loading has to refill this object
  // and not replace it.
  const Data::UserDataModel& model = GlobalModel::UserDataModel();
  LoadFrom(R"({"version":4,"Coin":1,"PowerLevel":3,"SpeedLevel":2,"InkLevel":1,"CupPowerLevel":3})");
  // Level 1 is free. Power 3 returns 100 + 110, speed 2 returns 7 and ink 1 nothing. The cup's
  // power level drops to 1 without a refund.
  EXPECT_EQ(model.TotalCoinsChangedFromLevelsOnLoad, 100 + 110 + 7);
  EXPECT_EQ(std::tie(User().Coin, User().PowerLevel, User().TotalUserLevel, User().CupPowerLevel),
            std::tuple(218, 0, 1, 1));

  // The first load has stored the levels as reset, so a second one finds nothing left to pay back.
  Load();
  EXPECT_FALSE(model.LevelChangedToCoinOnLoad);
  EXPECT_EQ(User().Coin, 218);

  LoadFrom(R"({"version":4,"TotalUserLevel":4})", /*totalLevelMode=*/false);
  EXPECT_TRUE(model.LevelChangedToCoinOnLoad);
  // A record without Coin starts from 0 here, not from the 100 of a new player.
  EXPECT_EQ(std::tie(User().Coin, User().InkLevel, User().TotalUserLevel), std::tuple(200 + 250 + 300, 1, 0));

  LoadFrom(R"({"version":4,"Coin":5,"TotalUserLevel":2147483647})", /*totalLevelMode=*/false);
  EXPECT_EQ(User().Coin, INT_MAX);
}

TEST_F(Save, ValuesThatWouldCrashTheStartAreReplaced) {
  LoadFrom(R"({"version":4,"AvatarName":"gone","WeaponAvatarName":"twig","CupIndex":-3,"StageIndex":-1,)"
           R"("KeyCount":99,"BonusPercent":-5,"TotalUserLevel":900,"HavingAvatarNames":["gone"],"FromTheFuture":{}})");
  // An unknown skin is no longer worn but stays in the owned list. Keys are cut to 3, negative
  // counts become 0, and the high total level is left alone.
  EXPECT_EQ(User(), (UserData{.version = 4,
                              .AvatarName = "stickman_blue",
                              .WeaponAvatarName = "Lightsaber_blue",
                              .HavingAvatarNames = {"gone"},
                              .KeyCount = 3,
                              .TotalUserLevel = 900}));

  // Negative levels would sell the next level for a negative price.
  const std::string_view belowFirst =
      R"({"version":4,"Coin":-5,"TotalUserLevel":-2147483648,"InkLevel":-1,"SpeedLevel":0})";
  LoadFrom(belowFirst);
  EXPECT_EQ(std::tie(User().Coin, User().TotalUserLevel), std::tuple(0, 1));
  EXPECT_GE(GlobalModel::SettingDataModel().TotalLevelUpPrice(User().TotalUserLevel + 1), 0);
  LoadFrom(belowFirst, /*totalLevelMode=*/false);
  EXPECT_EQ(std::tie(User().InkLevel, User().SpeedLevel, User().PowerLevel), std::tuple(1, 1, 1));

  LoadFrom(R"({"version":4,"CupIndex":2147483647,"StageIndex":7})");
  // A cup has four stages, so 3 is the last index.
  EXPECT_EQ(User().StageIndex, 3);
  // The cup index must be lowered far enough that the total stage index, four times as large,
  // still fits an int.
  EXPECT_TRUE(Scenery().Build(GlobalModel::GetUserTotalStageIndex()));
  EXPECT_FALSE(BuildCup(User().CupIndex + 1).BossSkin.empty());
}

TEST_F(Save, ARecordThatCannotBeParsedIsKeptAside) {
  // A cut-off text, a wrong outer type, and numbers or lists of the wrong kind or range. One bad
  // field condemns the whole record.
  const std::vector<std::string> damaged = {
      R"({"version":4,"Coin":12)",
      R"([1,2])",
      R"({"Coin":"12"})",
      R"({"Coin":true})",
      R"({"Coin":1.5})",
      R"({"Coin":4294967296})",
      R"({"HavingAvatarNames":"ninja"})",
      R"({"ActorBonusSkipCounts":[{"count":[]}]})",
  };
  for (const std::string& text : damaged) {
    LoadFrom(text);
    EXPECT_EQ(User().Coin, 100) << text;
    // The new record is stored right away, in place of the damaged one.
    EXPECT_EQ(Stored(), User().ToJson());
  }
  // Checked after all loads, so that a later copy which overwrote an earlier one would be noticed.
  // The numbering starts at 1.
  for (size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_EQ(Stored(fmt::format("UserData.damaged-{}", index + 1)), damaged[index]);
  }
}

TEST_F(Save, AFileThatCannotBeDecipheredIsKeptAside) {
  Load();
  const std::filesystem::path file = LocalSaveData::DataPath() / "UserData";
  // The first load has created the file. Cutting it short makes it undecipherable, and the odd
  // size identifies the copy, which holds the raw bytes.
  std::filesystem::resize_file(file, 101);
  Load();
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), 101u);
  EXPECT_EQ(Stored(), User().ToJson());
}

}  // namespace
}  // namespace App
