/*
 * Builds the effects, the music and the manager that ties them together on one node. Each effect
 * is listed under a name from which ClipOf derives its file, so "15_tap" needs sounds/15_tap.wav.
 */
#include "content/Sounds.h"

#include <array>

#include "foundation/sound/SoundIF.h"
#include "foundation/sound/SoundManager.h"

namespace App::Content {
namespace {

// The effects are balanced against each other in their files (tools/sound/effects.py).
constexpr float kEffectVolume = 0.85f;
constexpr float kMusicVolume = 0.32f;

constexpr std::array kEffects{
    "1_draw",   "2_hit",     "5_boss",        "6_homerun",
    "7_clear",  "8_get_key", "9_clearjump",   "10_progressive_up",
    "14_coin",  "15_tap",    "16_get_skin",   "17_zako_homerun",
    "18_cage",  "19_fight",  "20_cancel",     "21_levelup",
    "22_mow",   "23_mower",  "24_bonusclear", "25_big",
    "26_small",
};

std::string ClipOf(std::string_view name) { return fmt::format("sounds/{}.wav", name); }

}  // namespace

void BuildSound(Node& root) {
  auto& effects = root.Add<SoundSEBase>();
  for (const char* name : kEffects) effects.se_list.push_back({name, kEffectVolume, ClipOf(name)});

  auto& music = root.Add<SoundBGM>();
  music.bgm = ClipOf(SoundIF::kMainTrack);
  // The list holds the same single track under the name that SoundIF uses for it.
  music.bgm_list = {{std::string(SoundIF::kMainTrack), music.bgm}};
  music.max_bgm_vol = kMusicVolume;

  // The manager comes last because it is given the two components made above.
  auto& manager = root.Add<SoundManager>();
  manager.se = effects;
  manager.bgm = music;
}

}  // namespace App::Content
