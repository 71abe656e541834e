// The tables that turn the player's levels into fighting stats.
#pragma once

#include <string_view>
#include <vector>

namespace App::Layer::Game::Data {

class Tables;

struct ActorLevelData {
  int level = 0;
  int ink = 0;
  float power = 0;
  float critical_power = 0;
  float rot_speed = 0;
  float recover_speed = 0;
  float rush_power = 0;
  float offline_coin = 0;
};

// A level of the arena.
struct LevelDef : ActorLevelData {};

// A level of the platform mode.
struct PtpLevelDef : ActorLevelData {
  float move_speed = 0;
  float hp = 0;
};

template <class Def>
struct StatTable {
  // Sorted by level.
  std::vector<Def> orderLevelTable;
  int MaxLevel = 0;
  // The highest level whose cells for that stat are filled in.
  int MaxLevel_Ink = 0;
  int MaxLevel_Power = 0;
  int MaxLevel_Speed = 0;
  int MaxLevel_Offline = 0;

  // A level that the table lacks gives its highest row. Loading refuses a table without rows.
  const Def& GetLevel(int level) const {
    for (const Def& row : orderLevelTable) {
      if (row.level == level) return row;
    }
    return orderLevelTable.at(orderLevelTable.size() - 1);
  }
};

struct LevelDataTable : StatTable<LevelDef> {
  void Init(Tables& tables, std::string_view path);
};

struct PtpLevelDataTable : StatTable<PtpLevelDef> {
  int MaxLevel_Hp = 0;

  void Init(Tables& tables, std::string_view path);
};

// The arena's stats, in one table for draw-only play and one for play with a joystick.
class LevelTableModel {
 public:
  static constexpr std::string_view DataPath = "settings/LevelTable";
  static constexpr std::string_view JoystickDataPath = "settings/JoystickLevelTable";

  Data::LevelDataTable LevelDataTable;
  Data::LevelDataTable JoystickLevelDataTable;

  void Init(Tables& tables);

  const LevelDef& GetLevel(int level) const { return LevelDataTable.GetLevel(level); }
  const LevelDef& JoyStickLevel(int level) const { return JoystickLevelDataTable.GetLevel(level); }

  // These answer from the table of the control mode in use.
  const LevelDef& GetLevel_AutoSwitchJoystick(int level) const { return Current().GetLevel(level); }
  int MaxLevel_AutoSwitchJoystick() const { return Current().MaxLevel; }
  int MaxLevel_Ink_AutoSwitchJoystick() const { return Current().MaxLevel_Ink; }
  int MaxLevel_Power_AutoSwitchJoystick() const { return Current().MaxLevel_Power; }
  int MaxLevel_Speed_AutoSwitchJoystick() const { return Current().MaxLevel_Speed; }
  int MaxLevel_Offline_AutoSwitchJoystick() const { return Current().MaxLevel_Offline; }

 private:
  const Data::LevelDataTable& Current() const;
};

class PtpLevelTableModel {
 public:
  static constexpr std::string_view DataPath = "settings/PtpLevelTable";

  PtpLevelDataTable LevelDataTable;

  void Init(Tables& tables) { LevelDataTable.Init(tables, DataPath); }
  const PtpLevelDef& GetLevel(int level) const { return LevelDataTable.GetLevel(level); }
  int MaxLevel() const { return LevelDataTable.MaxLevel; }
};

}  // namespace App::Layer::Game::Data
