#pragma once

#include "ui/reward/percent/PercentBonusView.h"

namespace App::Layer::Game {

// The platform mode's view of the prize gauge: the stage unfolds, light rises behind the prize, and everything turns
// to gold when it is full.
class PercentBonusLightSlider : public PercentBonusView {
 public:
  enum class ePercentUi { Circle, BgSlider };

  PercentBonusLightSlider() : PercentBonusView({.countUpDelaySec = 0.3f, .animatedButtons = true}) {}

  // The scales that the two holders of the prize have now are those that they unfold to.
  void InitView() override;

  // Which of its two readouts it shows. Read by InitView.
  ePercentUi percentUiMode = ePercentUi::BgSlider;

 private:
  // The colours of the stage before and after the gauge is full.
  struct Palette {
    Color background;
    Color title;
    Color titleOutline;
  };
  static constexpr Palette kFilling{Color::Bytes(69, 129, 255), kWhite, Color::Bytes(180, 180, 180)};
  static constexpr Palette kFull{Color::Bytes(255, 215, 70), Color::Bytes(255, 255, 0), Color::Bytes(255, 124, 0)};

  PercentReadout& Readout() override;
  void OnPrizeSetUp() override;
  void PlayInAnimation() override;
  void OnCountAnnounced() override;
  void OnFilled() override;
  void OnDisable() override { _fadeInSequence.Kill(true); }

  ObjectItem<Text> _objTitleText{"Canvas/Title"};
  ObjectItem<Camera> _objCamera{"Camera"};
  ObjectItem<Node> _objCirclePercent{"Canvas/Percent"};
  ObjectItem<Node> _objSliderBack{"BgSlider_background"};
  ObjectItem<Node> _objActorHolder{"Actors"};
  ObjectItem<Node> _objPcWeaponWrap{"Weapon"};

  PercentBonusCirclePercent _circlePercent;
  PercentBonusBgSliderPercent _bgSliderPercent;
  Vec3 _actorScale{1};
  Vec3 _weaponScale{1};
  Sequence _fadeInSequence;
  Sequence _goldSequence;
};

}  // namespace App::Layer::Game
