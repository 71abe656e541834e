/*
 * Checks where rectangles end up: anchors on a resized screen, anchored against node positions,
 * new parents, and rows, columns and grids. Sizes and local positions are in canvas units, while
 * screen rectangles and world positions are in pixels, two to the unit. Changes to anchors and
 * parents are read back at once, but layout groups place their children during a frame, so those
 * tests run one before they look.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRun.h"
#include "engine/ui/UiTweens.h"

namespace Engine {
namespace {

using UiLayout = UiRun;

TEST_F(UiLayout, AnchorsFollowTheScreenEvenWhileHidden) {
  RectTransform& panel = AddRect(_canvas, {}).Stretch();
  RectTransform& corner = AddRect(panel.GetNode(), {20, 20}, {-10, -10}).SetAnchor({1, 1});
  panel.GetNode().SetActive(false);
  // The 20-unit square is 40 pixels wide and its offset of -10 puts its outer corner on the
  // screen's: 540 - 40 = 500 and 960 - 40 = 920.
  EXPECT_EQ(corner.ScreenRect(), (Rect{500, 920, 40, 40}));

  // Both screens keep two pixels to the unit, as the smaller ratio wins: 540 / 270 = 2 against
  // 1200 / 480 = 2.5, and 960 / 480 = 2 against 672 / 270.
  for (const glm::ivec2& screen : {glm::ivec2{540, 1200}, {672, 960}}) {
    Screen::Resize(screen.x, screen.y);
    RunFrames(1);
    EXPECT_THAT(corner.ScreenRect().Max(), IsNear(Vec2{screen}, 0.01f));
    EXPECT_THAT(corner.ScreenRect().Size(), IsNear(Vec2(40), 0.01f));
  }
}

TEST_F(UiLayout, NodePositionAndAnchoredPositionAreOneThing) {
  RectTransform& rect = AddRect(_canvas, {10, 10}).SetAnchor({0, 0});
  rect.GetNode().SetPosition({100, 60, 0});
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(50, 30), 0.01f));

  // Two tweens move one rectangle at the same time, so each must write its own axis and leave the
  // other alone.
  Tweens::AnchoredMoveX(rect, 5, 0.1f);
  Tweens::AnchoredMoveY(rect, 7, 0.2f);
  RunSeconds(0.3f);
  EXPECT_THAT(rect.GetNode().Position(), IsNear(Vec3(10, 14, 0), 0.01f));
}

TEST_F(UiLayout, ClonesAndMovedNodesTakeUpTheirNewParent) {
  Node& small = AddRect(_canvas, {40, 40}).GetNode().SetActive(false);
  Node& large = AddRect(_canvas, {200, 100}, {0, 50}).GetNode();
  Node& cell = AddRect(small, {}).Stretch().SetOffsets({5, 5}, {-5, -5}).GetNode();
  RectTransform& pin = AddRect(cell, {4, 4}, {1, 2}).SetAnchor({1, 0});

  Node& clone = cell.Clone(large);
  // The stretch is worked out anew in the larger parent: 200 - 10 by 100 - 10.
  EXPECT_EQ(clone.Get<RectTransform>()->Size(), Vec2(190, 90));
  // Local positions count from the parent's middle. The bottom right corner lies at (95, -45), and
  // the pin's offset of (1, 2) gives (96, -43).
  EXPECT_EQ(clone.Child(0).LocalPosition(), Vec3(96, -43, 0));

  const Vec3 place = pin.GetNode().Position();
  pin.GetNode().SetParent(large);
  EXPECT_THAT(pin.GetNode().Position(), IsNear(place, 0.01f));
  // With `false` the anchored position is kept instead of the place on the screen: the small
  // node's corner (20, -20) plus (3, 3).
  pin.SetAnchoredPosition({3, 3}).GetNode().SetParent(small, false);
  EXPECT_EQ(pin.GetNode().LocalPosition(), Vec3(23, -17, 0));
}

TEST_F(UiLayout, RowsPlaceOnlyTheirActiveChildren) {
  auto& row = Add<HorizontalLayout>(_canvas, {100, 20});
  row.spacing = 10;
  RectTransform& first = AddRect(row.GetNode(), {20, 10});
  AddRect(row.GetNode(), {20, 10}).GetNode().SetActive(false);
  RectTransform& last = AddRect(row.GetNode(), {30, 10});
  RunFrames(1);
  // The hidden child takes neither width nor spacing. The row is 20 + 10 + 30 = 60 long and
  // centred, so it starts at -30 and the middles lie at -20 and 15.
  EXPECT_EQ(first.GetNode().LocalPosition(), Vec3(-20, 0, 0));
  EXPECT_EQ(last.GetNode().LocalPosition(), Vec3(15, 0, 0));

  last.GetNode().Add<LayoutElement>().flexible = 1;
  RunFrames(2);
  // The flexible child takes what is left: 100 - 20 - 10.
  EXPECT_EQ(last.Size().x, 70);

  row.shareLength = true;
  RunFrames(1);
  // Both active children now get the same length, (100 - 10) / 2.
  EXPECT_EQ(first.Size().x, 45);
}

TEST_F(UiLayout, ATextInARowTakesItsOwnWidthUntilTheRowIsFull) {
  Node& row = Add<HorizontalLayout>(_canvas, {100, 30}).GetNode();
  AddRect(row, {20, 20});
  auto& price = Add<Text>(row, {1, 30});
  price.text = "5";
  RunFrames(1);
  EXPECT_EQ(price.GetRect().Size().x, price.PreferredSize().x);

  price.text = "5,000,000,000";
  RunFrames(1);
  // The long text would be wider than the room beside its neighbour, so it is held to 100 - 20.
  EXPECT_NEAR(price.GetRect().Size().x, 80, 0.01f);
}

TEST_F(UiLayout, NestedGroupsSettleInOneFrame) {
  auto& column = Add<VerticalLayout>(_canvas, {100, 0});
  auto& grid = Add<GridLayout>(column.GetNode(), {100, 0});
  column.fitContent = grid.fitContent = true;
  grid.cellSize = {30, 10};
  grid.spacing = {5, 5};
  for (int i = 0; i < 4; ++i) AddRect(grid.GetNode(), {});
  RunFrames(1);
  // Three cells fill the width exactly, 3 * 30 + 2 * 5 = 100, so the fourth opens a second row and
  // the height is 10 + 5 + 10. The column can only know this once the grid inside it has settled.
  EXPECT_EQ(RectTransform::Of(column.GetNode()).Size().y, 25);
  EXPECT_EQ(grid.GetNode().Child(3).LocalPosition(), Vec3(-35, -7.5f, 0));
}

}  // namespace
}  // namespace Engine
