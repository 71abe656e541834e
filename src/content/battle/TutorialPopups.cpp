// The cards that introduce boosters and gimmicks, each on the first level that has them.
#include <array>

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"

namespace App::Content {
namespace {

// The fields are bare pointers and own nothing. The string literals given below last for the whole
// run.
struct Lesson {
  const char* sprite;
  const char* name;
  const char* effect;
};

// The icon keeps to the left of x = 240, where both texts begin. In a row 230 high, the name takes
// the heights from 135 to 210 and the effect those from 20 to 135, so a change to one inset needs
// the matching change in the other.
void MakeLesson(Ui row, const Lesson& lesson) {
  row.Round(Theme::kMist, 44);
  row.Child("Icon", Anchor::kLeft, {120, 0}, Vec2{170}).Picture(lesson.sprite).Pulse(1.08f, 1.2f);
  row.Child("Name").Inset(240, 135, 24, 20).Label(lesson.name, 56, Theme::kInkText).AlignLeft();
  const Theme::TextStyle quiet = Theme::kQuietText.Colored(Mix(Theme::kInk, Theme::kSlate, 0.6f));
  row.Child("Effect").Inset(240, 20, 24, 95).Label(lesson.effect, 38, quiet).AlignLeft().Wrap();
}

// A canvas of its own lifts the card above the banners of the front screen.
void AddPopup(Ui canvas, std::string name, const std::string& title, const std::array<Lesson, 2>& lessons) {
  // It starts inactive, and the dimmer is added ahead of the card so that it lies beneath it.
  const Ui popup = Ui::Overlay(canvas, std::move(name), Theme::kBattleCanvas, Theme::Order::kFront + 1).Hidden();
  MakeDimmer(popup.Child("Dimmer"));
  const Ui card = PopWhenShown(MakePanel(popup.Child("Size", Anchor::kCenter, {0, 60}, {880, 920})));
  MakeRibbon(card.Child("Title", Anchor::kTop, {0, 0}, {820, 160}), Theme::kOrangeSwatch, title);
  // The two rows are 230 high and set 260 apart, which leaves 30 between them.
  MakeLesson(card.Child("First", Anchor::kTop, {0, -255}, {760, 230}), lessons[0]);
  MakeLesson(card.Child("Second", Anchor::kTop, {0, -515}, {760, 230}), lessons[1]);
  MakeTextButton(card.Child("Close", Anchor::kBottom, {0, 155}, {460, 160}), Theme::kGreenSwatch, "GOT IT");
}

}  // namespace

void AddTutorialPopups(Ui canvas) {
  // The outermost braces are for the std::array, the next for the plain array inside it, the
  // innermost for a Lesson. With fewer than two lessons the rest would hold null pointers, which
  // MakeLesson would pass on.
  AddPopup(canvas, "BoosterTutorial", "BOOSTERS",
           {{{"battle/shield", "Shield", "Pick it up and no weapon can push you for a while."},
             {"battle/bolt", "Speed", "Pick it up to outrun everyone for a while."}}});
  AddPopup(canvas, "GimmickTutorial", "OBSTACLES",
           {{{"battle/bumper", "Bumper", "Throws anyone who touches it. Keep clear!"},
             {"battle/vault", "Vault", "Smash it open to win extra coins."}}});
}

}  // namespace App::Content
