#include "content/fighters/FighterPlates.h"

#include <cmath>

#include "actor/controller/ActorNamePlate.h"
#include "content/kit/Pieces.h"
#include "content/kit/Ui.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/common/Billboards.h"

namespace App::Content {
namespace {

constexpr float kWorldPerUnit = 0.014f;
constexpr Color kAllyBlue = Color::Hex(0xa8dcff);
constexpr int kAboveOtherPlates = 3;

// A boss's plate rises with its head but does not grow with it.
class Unscaled : public Component {
  void OnLateUpdate() override { GetNode().SetLocalScale(Vec3{kWorldPerUnit} / GetNode().Parent()->LocalScale()); }
};

// A plate gives way. Standing in front of someone, it would sit over them: it thins out until they are clear again.
// Flying out of the picture, it would be cut by the screen's top edge before its fighter: it goes first.
class GivesWay : public Component {
  // Behind, from the viewer: close enough that the plate reaches their body, and within the plate's width.
  static constexpr float kNearest = 0.4f;
  static constexpr float kFarthest = 5.f;
  static constexpr float kHalfWidth = 0.75f;
  static constexpr float kWidening = 0.1f;
  static constexpr float kSameLevel = 0.5f;
  static constexpr float kThin = 0.35f;
  static constexpr float kThinningPerSecond = 4.f;
  // From the plate's middle to the top of its word, in plate units.
  static constexpr float kTopAboveMiddle = 45;
  static constexpr float kEdgeMargin = 4;
  static constexpr float kLeavingPerSecond = 12.f;

  void OnLateUpdate() override {
    CanvasGroup& group = *GetNode().Get<CanvasGroup>();
    const Camera* camera = Camera::Main();
    if (camera && ReachesTheTop(*camera)) {
      group.alpha = MoveTowards(group.alpha, 0, kLeavingPerSecond * Time::Delta());
      return;
    }
    const float target = camera && HidesSomeone(*camera) ? kThin : 1.f;
    const float rate = group.alpha < kThin ? kLeavingPerSecond : kThinningPerSecond;
    group.alpha = MoveTowards(group.alpha, target, rate * Time::Delta());
  }

  bool ReachesTheTop(const Camera& camera) const {
    const Vec3 top = GetNode().Position() + GetNode().Up() * (kTopAboveMiddle * kWorldPerUnit);
    const Vec3 seen = camera.WorldToScreenPoint(top);
    return seen.z > 0 && seen.y > camera.PixelSize().y - kEdgeMargin;
  }

  bool HidesSomeone(const Camera& camera) const {
    const Node* fighter = GetNode().Parent();
    if (!fighter || !fighter->Parent()) return false;
    Vec3 ahead = camera.GetNode().Forward();
    ahead.y = 0;
    if (Length(ahead) < 0.01f) return false;
    ahead = Normalized(ahead);
    const Vec3 here = fighter->Position();
    for (const Node* other : fighter->Parent()->Children()) {
      if (other == fighter || !other->IsActiveInHierarchy()) continue;
      Vec3 offset = other->Position() - here;
      // From up in the air a plate passes high over those on the ground.
      if (std::abs(offset.y) > kSameLevel) continue;
      offset.y = 0;
      const float along = Dot(offset, ahead);
      const float across = Length(offset - ahead * along);
      if (along > kNearest && along < kFarthest && across < kHalfWidth + kWidening * along) return true;
    }
    return false;
  }
};

Ui AddPanel(Node& fighter, std::string name, Vec2 size, float height) {
  Ui panel = Ui::World(fighter, std::move(name), size, kWorldPerUnit);
  panel.GetNode().SetLocalPosition({0, height, 0});
  return panel.With<Layer::Game::UI::BillboardLateUpdate>().With<Unscaled>().Hidden();
}

// A pointer, under a word if there is one.
void AddLabel(Ui plate, std::string name, Color color, std::string word = "") {
  Ui label = plate.Child(std::move(name)).Hidden();
  label.Child("Pointer", Anchor::kCenter, {0, 10}, {20, 16}).Picture("fighters/pointer", color);
  if (!word.empty()) label.Child("Word", Anchor::kCenter, {0, 30}, {80, 30}).Label(std::move(word), 21);
}

}  // namespace

void AddNamePlate(Node& fighter) {
  Ui plate = AddPanel(fighter, "ActorNamePlate", {80, 90}, 1.28f)
                 .With<Layer::Game::Actor::ActorNamePlate>()
                 .Group()
                 .With<GivesWay>();
  AddLabel(plate, "PC", Theme::kPlayer, "YOU");
  // This one stays during the fight, on top of the gauge, so it is small.
  plate.Child("Friend", Anchor::kCenter, {0, 13}, {80, 20})
      .Label("ALLY", 14, Theme::kOutlinedText.Colored(kAllyBlue))
      .Hidden();
  // Without a pointer, which would lift it under the headings.
  plate.Child("Boss", Anchor::kCenter, {0, 12}, {80, 30})
      .Label("BOSS", 21, Theme::kOutlinedText.Edged(Theme::kRedSwatch.edge))
      .Hidden();
  AddLabel(plate, "NPC", Theme::kOpponent);
}

void AddDownGauge(Node& fighter, bool isPlayer) {
  const Ui panel = AddPanel(fighter, "HeadUI", isPlayer ? Vec2{42, 12} : Vec2{28, 8}, 1.27f);
  MakeBar(panel.Child("Slider"), isPlayer ? Theme::kGo : Theme::kLevelUp, 1);
  if (!isPlayer) return;
  // The name plate is gone during a fight, and the player must still be found in a crowd.
  panel.Child("Pointer", Anchor::kCenter, {0, 21}, {30, 24}).Picture("fighters/pointer", Theme::kPlayer);
  panel.Get<Canvas>().SetWorldSpace(kAboveOtherPlates);
}

}  // namespace App::Content
