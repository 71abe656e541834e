/*
 * Checks what the UI draws by reading the collected triangles, with no picture needed. Tests
 * change a component and call Painted, which collects the drawings again, so no frame has to run
 * in between. Positions are in screen pixels, twice the canvas units, while alpha, clip rectangles
 * and texture coordinates are read straight from the vertices and batches.
 */
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRun.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

class UiPainting : public UiRun {
 protected:
  // Takes the first drawing only; `at` throws if nothing was drawn.
  static const DrawList& Painted() { return UiSystem::CollectDrawings().at(0).list; }

  // Adds up half the cross product of each index triple. The length drops the sign, so winding
  // does not matter, and triangles that overlap count twice, so an overlap shows up as well as a
  // gap.
  static float PaintedArea() {
    const DrawList& list = Painted();
    float area = 0;
    for (size_t i = 0; i < list.indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return list.vertices[list.indices[i + n]].position; };
      area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  }
};

TEST_F(UiPainting, FillsCoverTheirShareOfTheRectangle) {
  auto& image = Add<Image>(_canvas, {50, 50});
  EXPECT_TRUE(UiSystem::CollectDrawings().empty()) << "no sprite, no picture";

  image.solid = true;
  // The slices cut the picture into several pieces, and a partial fill has to cut through them
  // correctly too.
  image.slice = {.border = 0.5f, .size = 20};
  for (Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
    for (float amount : {0.125f, 0.5f, 0.875f, 1.f}) {
      image.fill = fill;
      image.fillAmount = amount;
      // 50 units are 100 pixels, so an amount of 0.125 must cover 1250 square pixels.
      EXPECT_NEAR(PaintedArea(), 100 * 100 * amount, 1);
    }
  }
}

TEST_F(UiPainting, GroupsMultiplyAlphaAndMasksSplitBatches) {
  auto& outer = Add<CanvasGroup>(_canvas, {});
  auto& inner = Add<CanvasGroup>(outer.GetNode(), {10, 10});
  outer.alpha = inner.alpha = 0.5f;
  // The first two images share the inner group and the third lies outside it, which decides the
  // batches below.
  for (Node* parent : {&inner.GetNode(), &inner.GetNode(), &_canvas}) Add<Image>(*parent, {50, 50}).solid = true;
  // Nested groups multiply: 0.5 * 0.5.
  EXPECT_EQ(Painted().vertices.front().color.a, 0.25f);
  EXPECT_EQ(Painted().batches.size(), 1u);

  inner.GetNode().Add<RectMask>();
  ASSERT_EQ(Painted().batches.size(), 2u);
  // The mask of 10 units is 20 pixels wide around the screen's middle, (270, 480). The two images
  // under it share the first batch.
  EXPECT_EQ(Painted().batches[0].clip, (Rect{260, 470, 20, 20}));
}

TEST_F(UiPainting, TextShrinksToStayInsideItsRectangle) {
  auto& label = Add<Text>(_canvas, {80, 40});
  label.outlineWidth = 0.1f;
  const Rect rect = label.GetRect().ScreenRect();
  // Glyph quads may reach a little past the rectangle, so 3 pixels are allowed at each side and 6
  // above and below.
  const Rect withSlack{rect.x - 3, rect.y - 6, rect.width + 6, rect.height + 12};
  for (const bool wrap : {false, true}) {
    // These include text without spaces, line breaks, a size tag taller than the rectangle, and
    // bytes that are not valid UTF-8, which must not break the layout.
    for (const char* text : {"1,000,000,000,000", "Draw a line and it becomes your weapon", "線を描いて武器にしよう",
                             "one\ntwo\nthree", "<size=90>Lv</size> 4", "broken \xE7\x95 \xFF bytes"}) {
      label.text = text;
      label.wrap = wrap;
      for (const DrawList::Vertex& vertex : Painted().vertices) {
        ASSERT_TRUE(withSlack.Contains(Vec2{vertex.position})) << text;
      }
    }
  }

  label.text = "線を描いて武器にしよう";
  const float wrapped = label.FitScale();
  label.wrap = false;
  // Wrapping has to break this text although it has no spaces; on a single line it must shrink
  // much further.
  EXPECT_GT(wrapped, label.FitScale() * 1.5f);
}

TEST_F(UiPainting, SizeTagsResizeTheirRunAndAreNeverShown) {
  auto& label = Add<Text>(_canvas, {});
  label.text = "Lv";
  const float plain = label.PreferredSize().x;
  label.text = "<size=10>Lv</size>Lv";
  // The tagged run is half as wide as the plain one, so the whole is 0.5 + 1 times the plain
  // width; the default size is thus 20.
  EXPECT_NEAR(label.PreferredSize().x, plain * 1.5f, 0.01f);
  EXPECT_EQ(label.PlainText(), "LvLv");

  // A lone "<" and a tag without a number are no tags, so they stay visible as text.
  label.text = "1 < 2 <size=>";
  EXPECT_EQ(label.PlainText(), label.text);
}

TEST_F(UiPainting, ScalingATextNeedsOnlyAFewPicturesOfEachLetter) {
  auto& label = Add<Text>(_canvas, {});
  label.text = "A";
  std::set<std::pair<float, float>> pictures;
  for (int step = 1; step <= 100; ++step) {
    label.GetNode().SetLocalScale(step * 0.03f);
    // The first corner's texture coordinates tell which picture of the letter is used. A hundred
    // scales from 0.03 to 3 may share at most four, so pictures must be reused between nearby
    // sizes.
    pictures.emplace(Painted().vertices[0].uv.x, Painted().vertices[0].uv.y);
  }
  EXPECT_LE(pictures.size(), 4u);
}

}  // namespace
}  // namespace Engine
