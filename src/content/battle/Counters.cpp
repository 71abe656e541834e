// The counters at the top of a fight, the coin messages at its sides and the danger warning.
#include "ui/battle/screen/Counters.h"

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"

namespace App::Content {
namespace {

// The name goes on the pill itself, which starts hidden at "0" under a parent that stays active
// and carries the rule.
void AddCounter(Ui parent, std::string name, std::string_view sprite, float width) {
  PopWhenShown(MakePill(parent.Child(std::move(name), Anchor::kTop, {0, -100}, {width, 108}), sprite, "0").Hidden());
}

// The sample row sits under the hidden "res" and is never seen there itself; "src" starts as an
// empty sibling.
void MakeCoinMessages(Ui messages, std::string_view source) {
  const Ui row = messages.Child("res").Hidden().Child("Cell").Group().Child("CoinArea").Row(6);
  row.Child("Source", Vec2{56}).Picture(source);
  row.Child("+Count", Vec2{70}).Label("+0", 52, Theme::kCoinText);
  MakeCoin(row.Child("Coin", Vec2{52}));
  messages.Child("src");
}

}  // namespace

void AddWarning(Ui size) {
  const Ui warning = size.Child("Warning").Group().Hidden();
  // Added before the sign so that the red glow lies behind it. Only the sign pops in.
  CoverScreen(warning.Child("Glow")).Backdrop("battle/vignette", Color::Hex(0xff2238));
  const Ui row = PopWhenShown(warning.Child("Sign", Anchor::kTop, {0, -254}, {700, 120}).Row(16));
  row.Child("Icon", Vec2{110}).Picture("battle/danger");
  row.Child("Text", Vec2{120}).Label("DANGER!", 80, Theme::kTitleText.Edged(Theme::kRedSwatch.edge));
}

void AddCounters(Ui size) {
  constexpr Vec2 kMessageSize{300, 70};
  const Ui kills = size.Child("KillLog").With<Rules::KillLog>();
  // Both kill counters have the same place and size, so they are meant to be seen one at a time.
  AddCounter(kills, "ZakoCount", "battle/foe", 240);
  AddCounter(kills, "BossCount", "battle/boss", 240);
  // With a width of 300 and a centre 170 from the side, a message keeps 20 clear of the edge, as
  // does its mirror image for the vaults.
  MakeCoinMessages(kills.Child("KilledMessage", Anchor::kTopRight, {-170, -380}, kMessageSize), "ui/skull");

  const Ui vaults = size.Child("VaultLog").With<Rules::VaultLog>();
  MakeCoinMessages(vaults.Child("VaultMessage", Anchor::kTopLeft, {170, -380}, kMessageSize), "battle/vault");

  AddCounter(size.Child("BonusCount").With<Rules::BonusCount>(), "BonusCount", "battle/sprout", 480);
}

}  // namespace App::Content
