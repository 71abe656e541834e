// The words that cross the screen during a battle. The clips' events matter: they start play, or hide their banner.
#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "foundation/timing/AnimCallbackEvent.h"
#include "ui/battle/screen/JudgeAnimCallback.h"

namespace App::Content {
namespace {

using enum EaseType;

constexpr float kImpactSeconds = 0.17f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kCountInSeconds = 1.05f;
// From the centre. A count-in passes above the fighters, and a knock-out's word below the one who flies off.
constexpr float kCountInY = 560;
// Measured from the centre, so negative is the lower half of the screen.
constexpr float kKnockOutY = -590;

constexpr Theme::TextStyle ShoutStyle(Color face, Color edge) { return {face, edge, 0.11f, 0.09f}; }

// The event receiver sits on the banner itself, because the clip is played on this node and fires
// there.
Ui AddBanner(Ui size, std::string name, float y = kCountInY) {
  return size.Child(std::move(name), Anchor::kCenter, {0, y}, {1000, 320}).Rotate(6).With<AnimCallbackEvent>().Hidden();
}

// "Word" falls onto the screen, jolts the banner and sends out "Ring".
Clip Slam(float seconds) {
  // The other times hang on the moment of impact. The word shrinks from 2.3 to 0.88 at 0.17 s,
  // overshoots to 1.06 at 0.27 s, settles at 1 by 0.37 s, and then swells slowly until the end.
  // The ring's last key is at 0.57 s, so a clip should be longer than that.
  constexpr float kHit = kImpactSeconds;
  return Clip{.seconds = seconds}
      .Grow("Word",
            {{0, 2.3f}, {kHit, 0.88f, InQuad}, {kHit + 0.1f, 1.06f}, {kHit + 0.2f, 1}, {seconds, 1.06f, Linear}})
      .Fade("Word", {{0, 0}, {kHit * 0.7f, 1}})
      .Move("", {{kHit, kZero}, {kHit + 0.03f, {10, -20, 0}}, {kHit + 0.1f, {-8, 12, 0}}, {kHit + 0.17f, kZero}})
      .Grow("Ring", {{kHit - 0.01f, 0}, {kHit, 0.4f}, {kHit + 0.4f, 1, OutCubic}})
      .Fade("Ring", {{kHit, 0.9f}, {kHit + 0.4f, 0, OutQuad}})
      .Fire(seconds);
}

// Slam animates a child by this name, so a banner that plays it needs one. The callers add it
// first, which puts it behind the paint and the word.
void AddRing(Ui banner) { banner.Child("Ring", Vec2{1150}).Picture("battle/ring"); }

// A word on a brush stroke. The stroke sweeps in from the left, and both rush off to the right.
Ui AddStreakBanner(Ui size, std::string name, const std::string& word, const Theme::Swatch& swatch) {
  // Comes to 0.85 s. The streak arrives at 0.17 s, drifts 30 units until this moment and is gone
  // at 1.05 s. The word sets off slightly earlier, at 0.77 s, but its InBack easing first pulls it
  // back a little.
  constexpr float kLeave = kCountInSeconds - kLeaveSeconds;
  constexpr Vec3 kAway{1400, 0, 0};
  const Ui banner = AddBanner(size, std::move(name));
  AddRing(banner);
  const Ui streak = banner.Child("Streak", {1120, 260});
  // Shadow and paint share a parent, so one Move on "Streak" carries both.
  streak.Child("Shadow").Shift({18, -22}).Backdrop("battle/streak", Theme::kInk.WithAlpha(0.85f));
  streak.Child("Paint").Backdrop("battle/streak", swatch.face);
  banner.Child("Word").Inset(40, 0, 40, 0).Label(word, 200, ShoutStyle(kWhite, swatch.edge));
  // These moves are added to Slam's own tracks. Both use the same length, so the closing event
  // fires just as the streak and word have left.
  return PlayWhenShown(banner, Slam(kCountInSeconds)
                                   .Move("Streak", {{0, -kAway},
                                                    {kImpactSeconds, kZero, OutCubic},
                                                    {kLeave, {30, 0, 0}, Linear},
                                                    {kCountInSeconds, kAway, InCubic}})
                                   .Move("Word", {{kLeave - 0.08f, kZero}, {kCountInSeconds, kAway, InBack}}));
}

// A word in a comic-book blast.
void AddBurstBanner(Ui size, std::string name, const std::string& word) {
  constexpr float kSeconds = 1.25f;
  // The group is needed because the clip fades the whole banner and not just one child.
  const Ui banner = AddBanner(size, std::move(name), kKnockOutY).Group();
  AddRing(banner);
  banner.Child("Burst", {900, 520}).Backdrop("battle/burst");
  banner.Child("Word").Inset(170, 0, 170, 0).Label(word, 150, ShoutStyle(kWhite, Theme::kRedSwatch.lip));
  // The burst opens from 0.1 s, just before the word hits at 0.17 s, and is full at 0.37 s. From
  // 1.05 s the whole banner swells to 1.5 and fades, and the event fires at 1.25 s.
  PlayWhenShown(
      banner, Slam(kSeconds)
                  .Grow("Burst", {{kImpactSeconds - 0.07f, 0}, {kImpactSeconds + 0.2f, 1, OutBack}, {kSeconds, 1.05f}})
                  .Rotate("Burst", {{0, {0, 0, 8}}, {kSeconds, {0, 0, -5}, OutCubic}})
                  .Grow("", {{kSeconds - kLeaveSeconds, 1}, {kSeconds, 1.5f, InQuad}})
                  .Fade("", {{kSeconds - kLeaveSeconds, 1}, {kSeconds, 0}}));
}

// It drops in, comes loose at one end and falls away.
void AddLoseBanner(Ui size) {
  constexpr float kSeconds = 1.9f;
  // Placed at -470, which is 120 above the other knock-out words. It has no ring, since its clip
  // does not build on Slam.
  const Ui banner = AddBanner(size, "Lose", kKnockOutY + 120).Group();
  banner.Child("Streak", {1080, 230}).Backdrop("battle/streak", Theme::kInk.WithAlpha(0.9f));
  banner.Child("Word").Inset(70, 0, 70, 0).Label("KNOCKED OUT", 112, ShoutStyle(kWhite, Theme::kRedSwatch.lip));
  // The banner bounces to rest by 0.55 s, tips from -6 to -15 degrees between 0.75 s and 1.2 s,
  // and hangs there until 1.45 s. Then it falls, turning to -35 degrees, and fades from 1.7 s on.
  // This clip fires its own closing event, as Slam is not there to do so.
  PlayWhenShown(
      banner,
      Clip{.seconds = kSeconds}
          .Move("", {{0, {0, 420, 0}}, {0.55f, kZero, OutBounce}, {1.45f, kZero}, {kSeconds, {0, -900, 0}, InCubic}})
          .Rotate("", {{0.75f, {0, 0, -6}},
                       {1.2f, {0, 0, -15}, OutBounce},
                       {1.45f, {0, 0, -15}},
                       {kSeconds, {0, 0, -35}, InQuad}})
          .Fade("", {{0, 0}, {0.12f, 1}, {kSeconds - kLeaveSeconds, 1}, {kSeconds, 0}})
          .Fire(kSeconds));
}

// A ribbon under the counter, which stays while the weapon is drawn. Its word grows with it, never leaving it blank.
Ui AddHeading(Ui size, std::string name, const std::string& text, const Theme::Swatch& swatch) {
  const Ui heading = size.Child(std::move(name), Anchor::kTop, {0, -222}, {560, 114}).Hidden();
  MakeRibbon(heading.Child("Ribbon"), swatch, text);
  // No event is fired, so the end of this clip neither hides the heading nor starts anything.
  // Whatever shows a heading also has to take it away.
  return PlayWhenShown(heading, Clip{.seconds = 0.45f}
                                    .Scale("", {{0, {0, 0.7f, 1}}, {0.4f, kOne, OutBack}})
                                    .Grow("Ribbon/Text", {{0, 0.35f}, {0.4f, 1, OutBack}}));
}

void AddBossHeading(Ui size) {
  // The pulse goes on the inner ribbon, because the opening clip already scales the heading node.
  // On the same node the two would both set its scale.
  const Ui ribbon = AddHeading(size, "PlatformBoss", "BOSS", Theme::kRedSwatch).At("Ribbon").Pulse(1.05f, 0.7f);
  // The side also sets the sign of the tilt, which makes the two skulls mirror images.
  for (float side : {-1.f, 1.f}) {
    ribbon.Child("Skull", Anchor::kCenter, {side * 155, 6}, Vec2{76}).Rotate(-side * 12).Picture("ui/skull");
  }
}

void AddNextWaveBanner(Ui size) {
  const Ui banner = AddBanner(size, "NextWave");
  const Ui texts = banner.Child("center").Child("Texts");
  // Both labels start empty and have to be given their text before the banner is shown. The number
  // takes the upper half and the title the lower.
  texts.Child("TextWaveNo").Span({0, 0.5f}, {1, 1}).Label("", 110, Theme::kTitleText);
  texts.Child("TextWaveTitle").Span({0, 0}, {1, 0.5f}).Label("", 80, Theme::kTitleText);
  // Grows in by 0.3 s, holds until 1.3 s and shrinks away by 1.5 s, when the event fires.
  PlayWhenShown(banner, Clip{.seconds = 1.5f}.Grow("", {{0, 0}, {0.3f, 1, OutBack}, {1.3f, 1}, {1.5f, 0}}).Fire(1.5f));
}

void AddJudgeWord(Ui group, const std::string& grade, const std::string& word, const Theme::Swatch& swatch) {
  constexpr float kSeconds = 1;
  // The clip is on a child, because its event hides the parent.
  const Ui body = group.Child("Judge_" + grade).Hidden().Child("Body").Group().With<Rules::JudgeAnimCallback>();
  body.Child("Word").Label(word, 124, ShoutStyle(Mix(swatch.face, kWhite, 0.3f), Theme::kInk));
  Clip clip{.seconds = kSeconds};
  for (int i = 0; i < 6; ++i) {
    const std::string star = fmt::format("Star{}", i);
    // Spreads six stars 60 degrees apart, starting at 15, and flattens the circle into an ellipse
    // to suit a wide word. Star 0 flies to about (415, 44) and star 1 to about (111, 164).
    const Vec3 flight = Euler(0, 0, 60.f * i + 15) * kRight * Vec3{430, 170, 0};
    // Odd stars take the colour of the grade and even ones the coin colour, three of each.
    body.Child(star, Vec2{88}).Picture("ui/sparkle", i % 2 ? swatch.face : Theme::kCoin);
    // Each star starts at 40 percent of its flight, already clear of the middle, and has shrunk to
    // nothing by 0.7 s, before the word begins to fade. The calls add to the clip in place, so the
    // loop does not need their result.
    clip.Move(star, {{0, flight * 0.4f}, {0.6f, flight, OutCubic}}).Grow(star, {{0, 0}, {0.2f, 1}, {0.7f, 0}});
  }
  PlayWhenShown(body, clip.Grow("Word", {{0, 0}, {0.3f, 1, OutBack}})
                          .Rotate("Word", {{0, {0, 0, 14}}, {0.5f, {0, 0, -3}, OutBack}})
                          .Move("", {{0, kZero}, {kSeconds, {0, 70, 0}, InQuad}})
                          .Fade("", {{0.75f, 1}, {kSeconds, 0}})
                          .Fire(kSeconds));
}

}  // namespace

void AddBanners(Ui size) {
  // Makes "PlatformWave1" to "PlatformWave4". A fifth wave would have no heading unless this limit
  // is raised.
  for (int wave = 1; wave <= 4; ++wave) {
    AddHeading(size, fmt::format("PlatformWave{}", wave), fmt::format("WAVE {}", wave), Theme::kBlueSwatch);
  }
  AddBossHeading(size);
  AddHeading(size, "Ready", "READY?", Theme::kOrangeSwatch);
  AddHeading(size, "GameEndDraw", "DRAW", Theme::kGreySwatch);

  AddStreakBanner(size, "Go", "GO!", Theme::kGreenSwatch);
  AddStreakBanner(size, "PlatformFight2", "FIGHT!", Theme::kRedSwatch);
  AddStreakBanner(size, "PlatformFightBonus", "MOW IT!", Theme::kPurpleSwatch);
  AddStreakBanner(size, "CountDown", "3 2 1", Theme::kBlueSwatch);
  AddBurstBanner(size, "Smash", "SMASH!");
  AddBurstBanner(size, "StageClear", "CLEAR!");
  AddLoseBanner(size);
  AddNextWaveBanner(size);
}

void AddJudgeWords(Ui size) {
  // Both groups get the same five words under the same node names, so a search for a word has to
  // start from its group. The groups stay active, and each word is hidden on its own.
  for (const char* name : {"JudgeCanvas", "JudgeCanvasLevel"}) {
    const Ui group = size.Child(name, Anchor::kBottom, {0, kDrawingPadTop - 95}, {900, 200});
    AddJudgeWord(group, "Good", "Good!", Theme::kGreenSwatch);
    AddJudgeWord(group, "Nice", "Nice!", Theme::kBlueSwatch);
    AddJudgeWord(group, "Great", "Great!", Theme::kOrangeSwatch);
    AddJudgeWord(group, "Beautiful", "Beautiful!", Theme::kPurpleSwatch);
    AddJudgeWord(group, "Awesome", "Awesome!", Theme::kGoldSwatch);
  }
}

}  // namespace App::Content
