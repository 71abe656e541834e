/*
 * Writes amounts with a comma between groups of three digits, and colours prices by whether they
 * can be paid.
 */
#include "ui/common/Amounts.h"

#include "engine/ui/Text.h"

namespace App::Layer::Game::UI {

std::string GroupThousands(int amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4, then at 1.
  // Stopping at firstDigit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
  return text;
}

void ShowPrice(Text& text, int price, bool canBuy) {
  text.text = GroupThousands(price);
  text.color = canBuy ? kWhite : kRed;
}

}  // namespace App::Layer::Game::UI
