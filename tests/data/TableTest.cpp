/*
 * Checks how table text turns into typed data and which tables the game refuses to load. The tests
 * on plain cells and sheets run alone; the others edit tables through File, SetRows or AddRows,
 * call Load and read the result from GlobalModel, or call Refusal and compare the message. An edit
 * made after Load does not reach the models until the next Load. Row numbers are indexes into the
 * JSON sheet, where 0 is the heading.
 */
#include "data/TableRun.h"
#include "data/table/Cell.h"
#include "data/table/CommonSheetData.h"
#include "foundation/save/LocalSaveData.h"

namespace App {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Outer blanks and a sign are accepted, but the rest must be one number in range: 2147483648 is
// one above the largest int and 1e99 is beyond float. "1.5" gives no int at all instead of a
// cut-off 1, and "1,5" gives no float.
TEST(Cell, NumbersAreWholeCellsOrNothing) {
  EXPECT_EQ(Data::Cell::ToInt(" +12\t"), 12);
  EXPECT_EQ(Data::Cell::ToFloat("-1.5 "), -1.5f);
  for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(Data::Cell::ToInt(text)) << text;
  for (const char* text : {" ", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(Data::Cell::ToFloat(text)) << text;
}

TEST(CommonSheetData, SplitsRowsIntoCellsAndGrows) {
  Data::CommonSheetData sheets;
  EXPECT_FALSE(sheets.Create(R"({"data_list": 3})"));
  ASSERT_TRUE(sheets.Create(R"({"data_list": [{"name": "s", "data": ["a, b", "c"]}]})"));
  EXPECT_EQ(sheets.GetTableData("t"), nullptr);

  auto& table = *sheets.GetTableData("s");
  // The sheet starts as 2 by 2, from "a, b" and "c". Writing to column 2, row 3 stretches it to 3
  // by 4, while the negative column must not stretch it to row 9.
  table.SetData(2, 3, "z");
  table.SetData(-1, 9, "ignored");
  EXPECT_EQ(std::pair(table.GetWidth(), table.GetHeight()), std::pair(3, 4));
  EXPECT_EQ(table.GetData(2, 3) + table.GetData(1, 1) + table.GetData(0, -1), "z");
  std::string visited;
  // Each goes along the rows and stops once the callback returns false, which happens at "c" with
  // three letters; the "z" in the last row is not reached.
  table.Each([&](int, int, const std::string& cell) { return (visited += cell).size() < 3; });
  EXPECT_EQ(visited, "abc");
}

using Tables = TableRun;

TEST_F(Tables, StatRowsAreSortedAndAMissingLevelTakesTheHighest) {
  // The rows are out of order and have gaps: level 2 is absent and level 4 holds nothing but its
  // number. Levels that are not found, whether below, between or above, give the row of level 4.
  const std::vector<Row> rows = {{{0, "3"}, {1, "70"}, {4, "1"}, {5, "1"}},
                                 {{0, "1"}, {1, "50"}, {2, "abc"}, {3, "9"}, {4, "1"}, {5, "1"}, {6, "1"}},
                                 {{0, "4"}}};
  SetRows("settings/LevelTable", "level_def", rows);
  SetRows("settings/PtpLevelTable", "level_def", rows);
  Load();

  const auto& arena = GlobalModel::LevelTableModel().LevelDataTable;
  for (int level : {-1, 0, 2, 9}) EXPECT_EQ(arena.GetLevel(level).level, 4);
  EXPECT_EQ(arena.GetLevel(1).power, 0);
  // Level 4 counts for MaxLevel although its flags are absent. Columns 4 and 5 are set on levels 1
  // and 3, column 6 on level 1 alone, hence 3 for ink and speed and 1 for power.
  EXPECT_EQ(std::tie(arena.MaxLevel, arena.MaxLevel_Ink, arena.MaxLevel_Power, arena.MaxLevel_Speed),
            std::tuple(4, 3, 1, 3));

  const auto& platform = GlobalModel::PtpLevelTableModel().LevelDataTable;
  // The same "abc" that counts as 0 power in the arena gives 1.2 here, and the absent ink of level
  // 4 gives 60.
  EXPECT_EQ(platform.GetLevel(1).power, 1.2f);
  EXPECT_EQ(platform.GetLevel(4).ink, 60);
  EXPECT_EQ(platform.MaxLevel_Speed, 1);
}

TEST_F(Tables, TheControlModeChoosesTheArenaTables) {
  SetRows("settings/JoystickLevelTable", "level_def", {{{0, "1"}, {1, "33"}}});
  File("settings/JoystickBossPattern")["boss_range_data"][1]["value1"] = "yeti";
  Load();
  const auto& patterns = GlobalModel::NpcRangeDataModel();
  EXPECT_EQ(GlobalModel::LevelTableModel().GetLevel_AutoSwitchJoystick(1).ink, 33);
  EXPECT_EQ(BuildCup(0).BossSkin, "yeti");
  EXPECT_EQ(&patterns.GetAccess_AutoSwitch(), &patterns.JoyStickGetAccess());

  // No Load follows: both sets of tables are already in memory, and the choice is made when a
  // value is asked for.
  UseDrawOnlyControls();
  EXPECT_NE(GlobalModel::LevelTableModel().GetLevel_AutoSwitchJoystick(1).ink, 33);
  EXPECT_NE(BuildCup(0).BossSkin, "yeti");
  EXPECT_EQ(&patterns.GetAccess_AutoSwitch(), &patterns.GetAccess());
}

TEST_F(Tables, TheLaterOfTwoMapsWinsAndAnAbsentFactorIsOne) {
  // An absent column 4 gives the factor 1 and the unreadable "x" gives 0. Had the first row won,
  // powered would be 3.
  AddRows("settings/MapList", "map_def", {{{0, "twin"}, {4, "3"}}, {{0, "twin"}, {5, "x"}}});
  Load();
  const Data::MapData& map = *GlobalModel::MapModel().GetMap("twin");
  EXPECT_EQ(std::pair(map.powered, map.bossPowered), std::pair(1.f, 0.f));
  EXPECT_EQ(GlobalModel::MapModel().GetMap("none"), nullptr);
}

TEST_F(Tables, CatalogueFlagsAndWeaponTypesAreReadExactly) {
  // A flag must be exactly "1": neither "true" nor "1 " switches a row on. The type "spear" falls
  // back to RightRotate, and the unreadable weight "x" becomes 0.
  AddRows("settings/WeaponAvatarList", "weapon_avatar_def",
          {{{0, "w_lower"}, {4, "1"}, {5, "1"}, {7, "x"}, {8, "spear"}},
           {{0, "w_boomerang"}, {4, "1"}, {8, "LeftBoomerang"}},
           {{0, "w_true"}, {4, "true"}, {5, "1"}},
           {{0, "w_spaced"}, {4, "1 "}, {5, "1"}},
           {{0, "w_twice"}, {4, "0"}, {6, "0"}, {7, "1"}},
           {{0, "w_twice"}, {4, "1"}, {6, "1"}, {7, "2"}}});
  Load();
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  const Data::WeaponAvatarSetDef& lower = *catalogue.GetWeaponAvatar("w_lower");
  EXPECT_EQ(std::pair(lower.pcWeaponType, lower.lotteryWeight), std::pair(eMultiWeaponType::RightRotate, 0));
  EXPECT_EQ(catalogue.GetWeaponAvatar("w_boomerang")->pcWeaponType, eMultiWeaponType::LeftBoomerang);
  EXPECT_FALSE(catalogue.GetWeaponAvatar("w_true")->isEnable || catalogue.GetWeaponAvatar("w_spaced")->isEnable);

  // A lookup finds the first row, disabled or not; the special page only knows rows on offer.
  EXPECT_EQ(catalogue.GetWeaponAvatar("w_twice")->lotteryWeight, 1);
  EXPECT_TRUE(catalogue.IsSpWeapon("w_twice"));
  std::vector<std::string> randomKeys;
  for (const auto* weapon : catalogue.GetRandomUnlockWeapon()) randomKeys.push_back(weapon->avatarKey);
  EXPECT_THAT(randomKeys, AllOf(testing::Contains("w_lower"), testing::Not(testing::Contains("w_true")),
                                testing::Not(testing::Contains("w_spaced"))));
}

TEST_F(Tables, MowingLayoutsAreFoundByNameWithTheirCellsInOrder) {
  File("settings/BonusLevelBreakableObjectTable")["bonus_levels"].push_back(
      {{"mapname", "bare"}, {"data", nlohmann::json::array()}});
  // The cells keep the order of the file, "b" before "a", and a missing y reads as 0.
  File("settings/BonusLevelBreakableObjectTable")["bonus_levels"].push_back(
      {{"mapname", "pair"}, {"data", {{{"value", "b"}, {"x", 1.5}, {"y", -2}}, {{"value", "a"}, {"x", 0}}}}});
  Load();
  const Data::BonusLevelDataModel& layouts = GlobalModel::BonusLevelDataModel();
  EXPECT_EQ(layouts.TryGetBonusLevelData("none"), nullptr);
  EXPECT_THAT(layouts.TryGetBonusLevelData("bare")->PositionCells, testing::IsEmpty());
  const auto& cells = layouts.TryGetBonusLevelData("pair")->PositionCells;
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(std::tie(cells[0].value, cells[0].x, cells[0].y), std::tuple("b", 1.5f, -2.f));
  EXPECT_EQ(std::tie(cells[1].value, cells[1].y), std::tuple("a", 0.f));
}

TEST_F(Tables, ABadCellIsRefusedByFileAndRowBeforeTheSaveIsTouched) {
  const struct {
    std::string file, sheet;
    int row;
    std::string cell, text, reason;
  } cases[] = {
      {kDesign, "level_def", 3, "value39", "0", "opponents of platform 0"},
      {kDesign, "level_def", 3, "value40", "11", "opponents of platform 1"},
      {kDesign, "level_def", 3, "value4", "5", "the platforms"},
      {kDesign, "level_def", 3, "value4", "", "the platforms"},
      {kDesign, "level_def", 3, "value603", "nobody", "\"nobody\" is no known character skin"},
      {kDesign, "level_def", 3, "value653", "twig", "\"twig\" is no known weapon skin"},
      {kDesign, "level_def", 3, "value123", "99", "\"99\" is no known weapon shape"},
      {kDesign, "level_def", 3, "value5", "lawn", "\"lawn\" is no known layout"},
      {kDesign, "select_get_def", 1, "value1", "nobody", "nobody"},
      {"settings/BonusTable", "bonus_best_def", 2, "value1", "twig", "twig"},
      {"settings/PercentBonus", "percent_bonus_def", 1, "value1", "nobody", "nobody"},
      {"settings/PtpLevelTable", "level_def", 2, "value1", "2", "too little ink"},
      {"settings/NpcPattern", "npc_pattern_data", 4, "value13", "atlantis", "\"atlantis\" is no known map"},
      {"settings/NpcPattern", "npc_pattern_data", 4, "value7", ",", "weapons is empty"},
      {"settings/JoystickNpcPattern", "npc_pattern_data", 4, "value16", "77", "\"77\" is no known joystick boss"},
      {"settings/BossPattern", "boss_range_data", 1, "value5", "1,x", "\"x\""},
      {"settings/BossPattern", "boss_range_data", 1, "value5", "", "no weapon"},
  };
  for (const auto& [file, sheet, row, cell, text, reason] : cases) {
    // Loading stops at the first bad cell, so each case starts from the shipped tables; an earlier
    // edit left in place could be reported instead.
    UndoChanges();
    File(file)[sheet][row][cell] = text;
    EXPECT_THAT(Refusal(),
                AllOf(HasSubstr(fmt::format("{}.json, sheet {}, row {}:", file, sheet, row)), HasSubstr(reason)));
  }
  EXPECT_FALSE(std::filesystem::exists(LocalSaveData::DataPath() / "UserData"));
}

TEST_F(Tables, AFileThatLacksSomethingIsRefusedByName) {
  using nlohmann::json;
  // Erasing index 8 takes level 7 away, because the heading holds index 0 and level 0 index 1. The
  // next level moves up into row 8, which is the row that the message names.
  const struct {
    std::string file;
    std::function<void(json&)> spoil;
    std::string reason;
  } cases[] = {
      {kDesign, [](json& file) { file["level_def"].erase(8); }, "row 8: level 7 is missing"},
      {kDesign, [](json& file) { file["level_def"] = json::array(); }, "level 0 is missing"},
      {kDesign,
       [](json& file) {
         for (json& row : file["level_def"]) row.erase("value2");
       },
       "no level is marked for the loop"},
      {"settings/MapList", [](json& file) { file.erase("map_def"); }, "the sheet map_def is missing"},
      {"settings/MapList", [](json& file) { file = json::array(); }, "one JSON object"},
      {"settings/LevelTable", [](json& file) { file["level_def"] = json::array(); }, "no levels"},
      {"settings/BonusTable", [](json& file) { file["bonus_best_def"].back().erase("value"); }, "default prize"},
      {"settings/NpcPattern", [](json& file) { file["npc_pattern_data"][1].erase("value36"); }, "gimmicks for level 0"},
      {"settings/Setting", [](json& file) { file["friendNpcAvatar"] = "nobody"; }, "friendNpcAvatar: \"nobody\""},
      {"settings/Setting", [](json& file) { file["winCoin"] = "many"; }, "must be number"},
      {"enemy_weapon", [](json& file) { file["data_list"] = json::array({file["data_list"][0]}); }, "17 shapes"},
  };
  for (const auto& [file, spoil, reason] : cases) {
    UndoChanges();
    spoil(File(file));
    // The words "must be number" come from the JSON library. Refusal catches FatalError alone, so
    // loading has to turn the library's exception into one that also names the file.
    EXPECT_THAT(Refusal(), AllOf(HasSubstr(file + ".json"), HasSubstr(reason)));
  }

  UndoChanges();
  File("settings/BonusLevelBreakableObjectTable")["bonus_levels"][0]["data"] = json::array({json{{"value", "p"}}});
  EXPECT_THAT(Refusal(), HasSubstr("something to mow"));
}

}  // namespace
}  // namespace App
