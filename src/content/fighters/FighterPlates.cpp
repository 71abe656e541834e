#include "content/fighters/FighterPlates.h"

#include "actor/controller/ActorNamePlate.h"
#include "content/kit/Pieces.h"
#include "content/kit/Ui.h"
#include "ui/common/Billboards.h"

namespace App::Content {
namespace {

constexpr float kWorldPerUnit = 0.014f;

Ui AddPanel(Node& fighter, std::string name, Vec2 size, float height) {
  Ui panel = Ui::World(fighter, std::move(name), size, kWorldPerUnit);
  panel.GetNode().SetLocalPosition({0, height, 0});
  return panel.With<Layer::Game::UI::BillboardLateUpdate>().Hidden();
}

// A pointer, under a word if there is one.
void AddLabel(Ui plate, std::string name, std::string word, Color color) {
  Ui label = plate.Child(std::move(name)).Hidden();
  label.Child("Pointer", Anchor::kCenter, {0, 10}, {20, 16}).Picture("fighters/pointer", color);
  if (!word.empty()) label.Child("Word", Anchor::kCenter, {0, 30}, {80, 30}).Label(std::move(word), 21);
}

}  // namespace

void AddNamePlate(Node& fighter) {
  Ui plate = AddPanel(fighter, "ActorNamePlate", {80, 90}, 1.46f).With<Layer::Game::Actor::ActorNamePlate>();
  AddLabel(plate, "PC", "YOU", Theme::kPlayer);
  AddLabel(plate, "Friend", "ALLY", Theme::kGo);
  AddLabel(plate, "Boss", "BOSS", Theme::kOpponent);
  AddLabel(plate, "NPC", "", Theme::kOpponent);
}

void AddDownGauge(Node& fighter, Color fill) {
  MakeBar(AddPanel(fighter, "HeadUI", {40, 11}, 1.4f).Child("Slider"), fill, 1);
}

}  // namespace App::Content
