#include "playtest/bot/Menus.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Button.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Menus {
namespace {

// Parts of paths, the most wanted first. No other button is ever pressed.
const std::vector<std::vector<std::string_view>> kWishes = {
    // Cards, tutorials, reveals and popups; then the shop, which may lie under them.
    {"/Close", "ConsentPrompt/Panel/Deny", "/Pop/BackButton", "/Pop/Button"},
    {"SafeArea/BackButton"},
    // Results and reward stages.
    {"/NoThanks", "/ButtonStop", "Canvas/NextButton", "Canvas/GetButton", "CommmonNext/", "CommmonRetry/"},
    {"Canvas/SelectList/Button", "Size/SelectGrid/"},
    // Home.
    {"/LevelUpTotalButton", "/LevelUpPowerButton", "/LevelUpSpeedButton", "/LevelUpInkButton"},
    {"/StartButton"},
    // Out of the pause for drawing again.
    {"/ToJoyStickButton"},
};

size_t Rank(const Button& button) {
  const std::string path = button.GetNode().Path();
  const auto isInPath = [&](std::string_view part) { return path.find(part) != std::string::npos; };
  return std::ranges::find_if(kWishes, [&](const auto& parts) { return std::ranges::any_of(parts, isInPath); }) -
         kWishes.begin();
}

}  // namespace

std::vector<Button*> BestButtons() {
  std::vector<Button*> best;
  size_t bestRank = kWishes.size() - 1;
  for (Button* button : Sight::Visible<Button>()) {
    const size_t rank = Rank(*button);
    if (rank > bestRank || !Sight::CanBeTapped(*button)) continue;
    if (rank < bestRank) best.clear();
    bestRank = rank;
    best.push_back(button);
  }
  return best;
}

}  // namespace Menus
