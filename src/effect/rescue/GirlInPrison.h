#pragma once

#include <string>
#include <vector>

#include "effect/rescue/Prison.h"
#include "effect/rescue/PrisonGirl.h"

namespace App::Layer::Game {

// The rescue on a level's last platform: a prisoner in a hanging cage that drops and bursts when the level is won.
// An operation whose part of the scene is missing does nothing, or returns an empty sequence.
class GirlInPrison : public ManagedMonoUpdaterWithUpdater {
 public:
  void Init();

  std::vector<std::string> GirlResourceNames() const;
  void ReCreateGirl(const std::string& girlName);
  void ReCreateGirl(int girlIndex);
  // The skins take turns.
  void ReCreateGirlLoop(int girlTotalIndex);
  // Any skin but the last.
  void ReCreateGirlRandom();
  void ClearGirl();
  // Null while there is no prisoner.
  PrisonGirlModelContainer* GetGirlModelContainer() const;
  void SetGirlTrackPrison(bool isTrack);

  // The cage drops and bursts; the prisoner jumps for joy and dances.
  Sequence DoBreakAndEscapeSequence(int danceNum, float moveStartDelaySec);
  Sequence DoBreakAndEscapeRandomSequence(float moveStartDelaySec);
  Sequence DoBreak();
  void ResetBreak();

  Sequence DoMoveToHigh() { return DoMove(Prison::PrisonYHigh, 1.67f); }
  Sequence DoMoveToMid() { return DoMove(Prison::PrisonYMid, 2); }
  Sequence DoMoveToLow() { return DoMove(Prison::PrisonYLow, 2); }
  Sequence DoMoveMidLowToLow();
  void SetPrisonYToHigh() { SetPrisonY(Prison::PrisonYHigh); }
  void SetPrisonYToMid() { SetPrisonY(Prison::PrisonYMid); }
  void SetPrisonYToMidLow() { SetPrisonY(Prison::PrisonYMidLow); }
  void SetPrisonYToLoseLow() { SetPrisonY(Prison::PrisonYLoseLow); }
  void SetPrisonYToLow() { SetPrisonY(Prison::PrisonYLow); }

  void RandomGirlMotionFear();
  void RandomGirlMotionDance();
  void RandomGirlMotionWave();
  static int GetRandomMotionFearNum();
  static int GetRandomMotionDanceNum();
  static int GetRandomMotionWaveNum();

 private:
  ObjectItem<Prison> _prison{"Prison"};
  ObjectItem<PrisonGirl> _prisonGirl{"PrisonGirl"};

  PrisonModel* CageModel() const;
  Sequence DoMove(float toY, float seconds);
  void SetPrisonY(float y);
};

}  // namespace App::Layer::Game
