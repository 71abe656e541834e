// How a scene layer and its battle talk to each other.
#pragma once

#include "layer/BaseLogic.h"
#include "layer/LevelOutcome.h"
#include "layer/battle/GameLogicInput.h"

namespace App::Layer::Game {

namespace UI {
class FrontScreenV6;
class FrontUIV6;
}  // namespace UI
class ICoinEffectShot;

struct BattleViews {
  Ref<UI::FrontScreenV6> frontScreen;
  Ref<UI::FrontUIV6> frontUi;
  Ref<ICoinEffectShot> coinEffect;  // may be null
};

// What a battle asks of its layer. Any of them may be left as it is: the battle then goes on without it.
struct BattleRequests {
  using Answer = Callback<void(bool success)>;
  static void NoAd(const Answer& answer) { answer(false); }

  // The layer calls `continueAction` once, perhaps after an ad or a report.
  Callback<void(int lastPlatformIndex, Action continueAction)> OnMovePlatform = [](int, Action goOn) { goOn(); };
  Callback<void(bool isWin, Action continueAction)> OnResultOnceGame = [](bool, Action goOn) { goOn(); };
  Callback<void(bool isWin)> OnStartResultEvent;
  // The level is over. The layer builds the next world from inside this call.
  Callback<void(bool isWin, const LevelTally& tally)> OnFinishOnceGame;

  Action OnRequestBuyFriend;
  Callback<int()> GetCanBuyFriendCount;
  Action OnRequestOption;
  Action OnRequestSoundEnable;
  Action OnRequestSoundDisable;
  Action OnRequestSkinOpen;
  Action OnRequestWeaponSkinOpen;

  Callback<void(int mag, Answer)> OnRequestWinAd = [](int, Answer answer) { NoAd(answer); };
  Callback<void(Answer)> OnRequestLoseAd = NoAd;
  Callback<void(Answer)> OnRequestWinNoThanksAd = NoAd;
  Callback<void(Answer)> OnRequestLoseNoThanksAd = NoAd;
};

class IBattle : public BaseLogic {
 public:
  using eInputMode = GameLogicModule::GameLogicInput::eInputMode;

  enum class STATE {
    NONE,
    INIT,
    PLAY_WAIT,       // until the player has a weapon
    PLAY_COUNTDOWN,  // until the count-in banner's event
    PLAY,
    MOVE_NEXT,                             // the jump to the next platform
    WAIT_MOVE_PLATFORM_CONTINUE_CALLBACK,  // an ad between platforms
    BATTLE_END_WAIT_SAVE,                  // until the result has been reported
    BATTLE_END,                            // until the knock-out shot is over
    WIN,
    LOSE,
  };

  virtual void StartGame() = 0;
  virtual void Clear() = 0;
  // False before Init, when there is no world to show the allies in.
  virtual bool SetFriendlyCount(int friendlyCount, bool withEffect) = 0;
  // For developers: the controls of this fight and all later ones, whatever the remote switches say.
  virtual void OverrideInputMode(eInputMode mode) = 0;
  virtual STATE State() const = 0;
  virtual int PlatformIndex() const = 0;
  bool IsPlayingStatus() const { return State() == STATE::PLAY; }
};

}  // namespace App::Layer::Game
