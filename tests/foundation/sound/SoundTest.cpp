/*
 * Drives the sound calls frame by frame and judges them by the journal's list of started sounds
 * and by the volume of the music source. The fixture builds the sound node under the test root and
 * installs the on/off switch, without which nothing plays. Taking the sounds also empties the
 * list, so a check covers just what came since the last one.
 */
#include <set>

#include "content/Sounds.h"
#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/sound/SoundManager.h"
#include "playtest/Journal.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace testing;

class SoundTest : public TestRun {
 protected:
  SoundTest() {
    SoundIF::SetSoundSwitch([this] { return _isSoundOn; });
  }

  std::vector<std::string> TakeSounds() { return _journal.Take().sounds; }
  float Loudness() const { return _music.Source().IsPlaying() ? _music.Source().Volume() / _music.max_bgm_vol : 0; }

  bool _isSoundOn = true;
  Journal& _journal = PerRun<Journal>();
  Node& _sound = Build(Root(), "Sound", Content::BuildSound);
  SoundBGM& _music = *_sound.Get<SoundBGM>();
};

TEST_F(SoundTest, AnEffectRepeatsAtMostEverySecondFrame) {
  for (int frame = 0; frame < 4; ++frame) {
    // Frame 0 gives one 2_hit for two calls, frame 1 refuses it, frame 2 plays it again and frame
    // 3 refuses. 14_coin is not held back by it, and the unknown name leaves no trace.
    for (const char* name : {"2_hit", "2_hit", "no such effect"}) SoundIF::PlaySE(name);
    if (frame == 1) SoundIF::PlaySE("14_coin");
    RunFrames(1);
  }
  EXPECT_THAT(TakeSounds(), ElementsAre("2_hit", "14_coin", "2_hit"));
}

TEST_F(SoundTest, NothingPlaysWhileSoundIsOffOrBeforeTheSaveIsLoaded) {
  _isSoundOn = false;
  SoundIF::PlaySE("15_tap");
  _isSoundOn = true;
  // The refused call does not start the repeat wait, so the same effect can play within the same
  // frame.
  SoundIF::PlaySE("15_tap");
  EXPECT_THAT(TakeSounds(), ElementsAre("15_tap"));

  SoundIF::SetSoundSwitch(nullptr);
  SoundIF::PlaySE("2_hit");
  SoundIF::PlayBGM();
  RunSeconds(1);
  EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(SoundTest, MusicFadesInSlowlyAtFirstAndQuicklyWhenItResumes) {
  for (const float fadeSeconds : {5.f, 1.f}) {
    SoundIF::ChangeBGM(SoundIF::kMainTrack);
    SoundIF::PlayBGM();
    // Both fades follow half a second of silence: the first is half way at 0.5 + 2.5 = 3 s, the
    // second at 0.5 + 0.5 = 1 s.
    RunSeconds(0.4f);
    EXPECT_EQ(Loudness(), 0);
    RunSeconds(0.1f + fadeSeconds / 2);
    EXPECT_NEAR(Loudness(), 0.5f, 0.05f);
    RunSeconds(fadeSeconds);
    EXPECT_EQ(Loudness(), 1);
  }
  EXPECT_THAT(TakeSounds(), ElementsAre(SoundIF::kMainTrack));
}

TEST_F(SoundTest, AFadeOutNeverRaisesTheVolumeAndOneOfNoLengthIsSafe) {
  SoundIF::PlayBGM();
  RunSeconds(3);
  const float before = Loudness();
  SoundIF::StopBGM(4);
  // The fade-in stands near half by now. A 4 s fade-out from full would be at 0.75 after 1 s, so
  // the volume holds until that line drops below it: 1 - 3/4 = 0.25 after 3 s.
  RunSeconds(1);
  EXPECT_EQ(Loudness(), before);
  RunSeconds(2);
  EXPECT_NEAR(Loudness(), 0.25f, 0.02f);

  const float volume = _music.Source().Volume();
  SoundIF::StopBGM(0);
  RunFrames(2);
  EXPECT_FALSE(_music.Source().IsPlaying());
  EXPECT_EQ(_music.Source().Volume(), volume);
}

TEST_F(SoundTest, MusicStaysOffAfterAnAdUnlessItIsToComeBack) {
  for (const bool comesBack : {false, true}) {
    SoundIF::PlayBGM();
    RunSeconds(1);
    SoundIF::SetAdAfterPlayFlag(comesBack);
    SoundIF::PauseForAd();
    SoundIF::UnPauseForAd();
    RunSeconds(2);
    EXPECT_EQ(_music.Source().IsPlaying(), comesBack);
  }
}

TEST_F(SoundTest, EveryEffectHasItsOwnFile) {
  std::set<std::string> files;
  // Clips are compared by content, so two effects with equal bytes count once.
  for (const auto& effect : _sound.Get<SoundSEBase>()->se_list) files.insert(Assets::Read(effect.clip));
  EXPECT_EQ(files.size(), 21u);
}

// The mixer's own code runs only with a device, so this asks for the one that plays into nothing.
TEST(SoundDeviceTest, PlaysThroughADeviceAndSurvivesWithoutOne) {
  for (const char* driver : {"dummy", "no such driver"}) {
    // Has to come before the runtime, since SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Runtime runtime({.useDevices = true});
    const Node& sound = Build(Scenes::Persistent(), "Sound", Content::BuildSound);
    SoundIF::SetSoundSwitch([] { return true; });
    SoundIF::PlayBGM();
    for (int frame = 0; frame < 90; ++frame) {
      SoundIF::PlaySE("24_bonusclear");
      runtime.RunFrame();
    }
    EXPECT_TRUE(sound.Get<SoundBGM>()->Source().IsPlaying());
    EXPECT_FALSE(runtime.ExitStatus()) << driver;
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace App
