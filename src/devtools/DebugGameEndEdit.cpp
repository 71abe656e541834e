/*
 * Shows two win screens on key presses, fed with made-up level data. Return flips levelUiMode,
 * which decides both the active screen and the set of keys that is read. In either mode a key is
 * looked up in a small table, its screen is switched on and then started with the values that
 * belong to the key. Holding the hide key switches the current screen off until another key brings
 * it back.
 */
#include "devtools/DebugGameEndEdit.h"

#include "engine/platform/Input.h"

namespace App::DevTools {
namespace {

// `areaLength` is passed as the `length` of CreateLevelWinUITestData with no loop levels. W with 7
// therefore plays eight levels, 0 to 7, of which the last is the desert one.
struct LevelShow {
  const char* key;
  int areaLength;
  int wonLevel;
};

constexpr LevelShow kLevelShows[] = {{"Q", 1, 0}, {"W", 7, 5}, {"E", 2, 0}, {"R", 3, 0}};
constexpr std::array kStageKeys{"Q", "W", "E", "R", "T", "Y", "U", "I"};
constexpr const char* kHideKey = "S";

LevelData TestLevel(int level, int loopLevel, BgInfo background) {
  const LevelData::PlatformEnemy enemy{.Power = 0,
                                       .CriticalPower = 0,
                                       .RotSpeed = 0,
                                       .RotRecoverSpeed = 0,
                                       .MoveSpeed = 0,
                                       .Defence = 0,
                                       .AvatarKey = "stickman_blue",
                                       .StartWeaponId = 0,
                                       .DownHp = 0};
  return {.Level = level,
          .DataLevel = loopLevel,
          .BgInfo = std::move(background),
          .PlatformDataArray = {{.GroundName = "ground_A_00_m_city", .Enemies = {enemy}}}};
}

}  // namespace

// The loop includes `last`, so the list has one level more than the two lengths together. With 0,
// 2, 0 it holds levels 0 and 1 in the city and level 2 in the desert. From `length` on the data
// level is -1.
std::vector<LevelData> DebugGameEndEdit::CreateLevelWinUITestData(int currentLevel, int length, int loopLength) {
  const BgInfo city{"bg_city_00", eMapColor::gray, "city"};
  const BgInfo desert{"bg_desert_01", eMapColor::brown, "desert"};
  const int last = length + loopLength;
  std::vector<LevelData> levels;
  for (int i = 0; i <= last; ++i) {
    levels.push_back(TestLevel(currentLevel + i, i < length ? currentLevel + i : -1, i < last ? city : desert));
  }
  return levels;
}

void DebugGameEndEdit::OnCreate() {
  ShowMode();
  winUi->Init();
  winLevelUi->Init();
}

void DebugGameEndEdit::OnUpdate() {
  if (Input::KeyPressed("Return")) {
    levelUiMode = !levelUiMode;
    ShowMode();
  }
  // Read after the mode change, so keys pressed in the same frame as Return already go to the new
  // screen.
  levelUiMode ? UpdateWinLevelUi() : UpdateWinUi();
}

void DebugGameEndEdit::ShowMode() {
  modeText->text = levelUiMode ? "LevelWin" : "Win";
  winUi->GetNode().SetActive(!levelUiMode);
  winLevelUi->GetNode().SetActive(levelUiMode);
}

void DebugGameEndEdit::UpdateWinLevelUi() {
  for (const LevelShow& show : kLevelShows) {
    if (!Input::KeyPressed(show.key)) continue;
    winLevelUi->GetNode().SetActive(true);
    winLevelUi->Play(show.wonLevel, CreateLevelWinUITestData(0, show.areaLength, 0), {}, false);
    // The first matching key wins, and the hide key is not looked at in that frame.
    return;
  }
  if (Input::IsKeyHeld(kHideKey)) winLevelUi->GetNode().SetActive(false);
}

void DebugGameEndEdit::UpdateWinUi() {
  for (int stage = 0; stage < std::ssize(kStageKeys); ++stage) {
    const auto isDown = stage == 0 ? Input::KeyPressed : Input::IsKeyHeld;
    if (!isDown(kStageKeys[stage])) continue;
    // The hide key may have switched the screen off, so it is switched on before SetUp. The stage
    // is the key's place in the row: E gives 2.
    winUi->GetNode().SetActive(true);
    return winUi->SetUp(0, stage, "afro", "jedi", "blu01_brn01_blu01_cheker01", "blu01_orn01_blu01_cheker01");
  }
  if (Input::IsKeyHeld(kHideKey)) winUi->GetNode().SetActive(false);
}

}  // namespace App::DevTools
