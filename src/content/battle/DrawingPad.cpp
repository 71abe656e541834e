// The sheet on which the weapon is drawn, its ink and the hand that shows how.
#include <cmath>

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Stroke.h"
#include "ui/battle/controls/DrawLine.h"

namespace App::Content {
namespace {

// The height also decides where the pad hangs: its centre is placed half of it below
// kDrawingPadTop.
constexpr Vec2 kPadSize{980, 620};
constexpr float kInkWidth = 40;

// Joins the line's markers up into one stroke, in their colour and as faint as they are.
class Ink : public Stroke {
 public:
  // Collects the points afresh at every paint, so the stroke follows markers that move, fade or go
  // away without being told. It needs a DrawLine on a node above; that one is looked up only now,
  // which is why AddDrawingPad may add it after the strokes.
  void Paint(Painter& painter, const Rect& rect) override {
    const auto& line = *GetNode().GetInParents<Rules::DrawLine>();
    points.clear();
    for (const auto& marker : isHistory ? line.HistoryMarkers() : line.ShownMarkers()) {
      if (!marker.node->IsActiveSelf()) continue;
      // The first active marker sets the colour for the whole stroke. An opaque marker whose group
      // is at 0.4 gives a stroke at 0.4, since multiplying by white changes only the alpha.
      if (points.empty()) color = marker.node->Get<Image>()->color * kWhite.WithAlpha(marker.group->alpha);
      // Local positions are taken over unchanged, so the markers and the stroke must share an
      // origin.
      points.emplace_back(marker.node->LocalPosition());
    }
    Stroke::Paint(painter, rect);
  }

  bool isHistory = false;

  // Extends the base's list instead of replacing it, so the fields of Stroke stay in it.
  auto Authored() { return std::tuple_cat(Stroke::Authored(), std::tie(isHistory)); }
};

// Sets what the demo's trace and the ink have in common. The colour is left to the caller, or to
// Ink, which picks it while painting.
template <class Kind>
Kind& AddStroke(Ui parent, std::string name) {
  Kind& stroke = parent.Child(std::move(name)).Add<Kind>();
  stroke.nib = Sprite::Load("battle/nib");
  stroke.width = kInkWidth;
  return stroke;
}

// A hand comes down, draws a wave, lifts and starts again.
void MakeDrawingDemo(Ui demo) {
  constexpr int kSteps = 32;
  // Seconds into the loop: the hand touches down, the wave is finished, everything is gone.
  constexpr float kDown = 0.35f, kDrawn = 1.55f, kGone = 2.2f;
  Stroke& trace = AddStroke<Stroke>(demo, "Trace");
  trace.color = Theme::kPlayer;
  std::vector<Clip::Key<Vec3>> path;
  // Hand and trace get the same 33 points. At i = 8 the share is 0.25, which gives the point
  // {-160, -105} and the time 0.35 + 0.25 * 1.2 = 0.65 s.
  for (int i = 0; i <= kSteps; ++i) {
    const float share = static_cast<float>(i) / kSteps;
    trace.points.emplace_back(Lerp(-310.f, 290.f, share), -105 * std::sin(2 * kPi * share));
    path.push_back({Lerp(kDown, kDrawn, share), {trace.points.back(), 0}, EaseType::Linear});
  }
  MakePointingHand(demo.Child("Hand", Vec2{0}));

  // The trace is revealed between kDown and kDrawn, the same span as the hand's path and just as
  // evenly, so both have to change together. The hand is invisible by 2.0 s and the trace by 2.2
  // s, which hides the jump back to the start.
  PlayWhenShown(demo, Clip{.seconds = kGone, .loop = true}
                          .Move("Hand", path)
                          .Grow("Hand", {{0, 1.35f}, {kDown, 1}, {kDrawn + 0.1f, 1}, {kDrawn + 0.4f, 1.3f}})
                          .Fade("Hand", {{0, 0}, {0.2f, 1}, {kDrawn + 0.2f, 1}, {kDrawn + 0.45f, 0}})
                          .Slide("Trace", {{kDown, 0}, {kDrawn, 1, EaseType::Linear}})
                          .Fade("Trace", {{kGone - 0.3f, 1}, {kGone, 0}}));
}

void MakeHint(Ui hint) {
  // The three texts share this one place, so only the first starts visible.
  const Ui texts = hint.Child("texts", Anchor::kTop, {0, -92}, {820, 90});
  const Theme::TextStyle style = Theme::kInkText.Colored(Mix(Theme::kInk, Theme::kSlate, 0.45f));
  texts.Child("draw a line").Label("Draw your weapon!", 60, style);
  texts.Child("draw any time").Label("Draw a new one any time!", 56, style).Hidden();
  texts.Child("redraw").Label("Draw a new weapon!", 60, style).Hidden();
  MakeDrawingDemo(hint.Child("Demo").Shift({0, -15}));
}

}  // namespace

void AddDrawingPad(Ui size) {
  // The sheet is the line's own picture, so that every marker, whatever its place among the children, lies on top.
  const Ui pad = size.Child("DrawLine", Anchor::kBottom, {0, kDrawingPadTop - kPadSize.y / 2}, kPadSize);
  pad.Group().Backdrop("battle/pad").With<PointerHooks>().Hidden();
  PlayWhenShown(pad, Clip{.seconds = 0.15f}.Fade("", {{0, 0}, {0.15f, 1}}));
  // First among the children, so the old line lies under the hint and under the new ink, which is
  // added after both.
  AddStroke<Ink>(pad, "History").isHistory = true;

  // Leaves 940 by 560 of the sheet for drawing, with the wider margin at the foot.
  const Ui area = pad.Child("DrawArea").Inset(20, 40, 20, 20).TakeHits().With<Rules::DrawArea>();
  // These two have no size: their positions alone mark opposite corners of the area.
  area.Child("lt", Anchor::kTopLeft, {0, 0}, {0, 0});
  area.Child("rb", Anchor::kBottomRight, {0, 0}, {0, 0});
  MakeHint(area.Child("Tutorial").Hidden());
  AddStroke<Ink>(pad, "Ink");

  auto& line = pad.Add<Rules::DrawLine>();
  line.draw_area = area.GetNode();
  // The hidden model carries both an image and a group because Ink reads the colour from the one
  // and the alpha from the other.
  line.marker_src = pad.Child("Marker", Vec2{11}).Picture("battle/nib", Theme::kInk).Group().Hidden().GetNode();
}

}  // namespace App::Content
