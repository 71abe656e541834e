/*
 * Draws strokes on the pad by touch and checks the points that are handed to listeners. The
 * fixture's constructor adds a listener that keeps each finished stroke, then shows the line, so
 * the tests compare what was drawn with what arrived. Positions are given in widths of the drawing
 * area, which keeps the expected numbers independent of the screen's size.
 */
#include "engine/ui/Canvas.h"
#include "ui/battle/BattleScreensTest.h"

namespace App::Layer::Game::UI {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DrawLineTest : public BattleScreensTest {
 protected:
  DrawLineTest() {
    ui->DrawLine_OnCreatedPosList().Add([this](const std::vector<Vec3>& points) { strokes.push_back(points); });
    ui->DrawLine(true, true);
    RunFrames(1);
  }

  DrawLine& Line() { return *Control("Size/DrawLine").Get<DrawLine>(); }
  // From the left edge and up from the middle, both in widths of the area.
  Vec2 At(float x, float up = 0) {
    const Rect area = RectTransform::Of(Line().Area().GetNode()).ScreenRect();
    // The height is scaled by the width as well, so a distance means the same in both directions.
    return {area.x + x * area.width, area.Center().y + up * area.width};
  }
  void Draw(Vec2 from, Vec2 to) {
    Down(from);
    Move(to);
    Up();
  }

  std::vector<std::vector<Vec3>> strokes;
};

TEST_F(DrawLineTest, SamplesByTheDistanceTravelled) {
  // One marker is due for each 0.015 of the width: 0.029 holds one, 0.031 two, and 0.1 holds six.
  const std::pair<float, size_t> kMarkersAdded[] = {{0.014f, 0}, {0.016f, 1}, {0.029f, 1}, {0.031f, 2}, {0.1f, 6}};
  for (const auto& [distance, added] : kMarkersAdded) {
    Draw(At(0.2f), At(0.2f + distance));
    // The extra one is the point where the touch began.
    EXPECT_THAT(strokes.back(), SizeIs(1 + added)) << distance;
  }
  // The markers are spread evenly up to the finger: 0.1 in six steps puts the third at 0.2 + 3 *
  // 0.1 / 6 = 0.25, not at 0.245.
  EXPECT_THAT(strokes.back()[3], IsNear(Vec3(0.25f, 0.5f, 0), 1e-4f));
}

TEST_F(DrawLineTest, HandsOverPointsWithEqualUnitsAndThenAGrade) {
  std::vector<size_t> strokesAtJudgement;
  ui->DrawLine_JudgeAct().Add([&](int) { strokesAtJudgement.push_back(strokes.size()); });
  Draw(At(0.1f, 0.2f), At(0.5f, -0.1f));
  // One entry means one judgement, and its value means that the points had been handed over by
  // then.
  EXPECT_THAT(strokesAtJudgement, ElementsAre(1));
  // The points' y grows downwards from 0.5 at the middle: 0.2 above it becomes 0.3, and 0.1 below
  // becomes 0.6.
  EXPECT_THAT(strokes.at(0).front(), IsNear(Vec3(0.1f, 0.3f, 0), 1e-4f));
  EXPECT_THAT(strokes.at(0).back(), IsNear(Vec3(0.5f, 0.6f, 0), 1e-4f));
}

TEST_F(DrawLineTest, KeepsTheNewestPointsWhenTheInkRunsOut) {
  ui->ChangeDrawMarkerNum(10);
  Draw(At(0.1f), At(0.9f));
  ASSERT_THAT(strokes.at(0), SizeIs(10));
  // The stroke is worth 53 steps, but ten points span only nine of them, about 0.136, so the
  // oldest one left is near 0.764.
  EXPECT_GT(strokes[0].front().x, 0.75f);
  EXPECT_NEAR(strokes[0].back().x, 0.9f, 1e-4f);
}

TEST_F(DrawLineTest, OnlyATouchThatBeganOnThePadDrawsAndLeavingItDoesNotEndTheStroke) {
  Draw(At(0.5f, 0.8f), At(0.5f));
  EXPECT_TRUE(strokes.empty());

  Down(At(0.5f));
  Move(At(0.5f, 0.8f));
  // Off the pad the finger adds nothing, so only the first marker is there.
  EXPECT_THAT(Line().ShownMarkers(), SizeIs(1));
  // Back on the pad, 0.02 from the start: enough for one more marker.
  Move(At(0.52f));
  Up();
  EXPECT_THAT(strokes, ElementsAre(SizeIs(2)));
}

TEST_F(DrawLineTest, AReleasedStrokeFadesAndHoldsTheInkUntilItIsGone) {
  Draw(At(0.2f), At(0.4f));
  RunFrames(19);
  EXPECT_EQ(Line().ShownMarkers().front().group->alpha, 1);
  RunFrames(24);
  // After the hold, 24 frames bring the alpha from 1 to 0.04, which fits a fade in 25 equal steps.
  // The stroke is gone one frame later.
  EXPECT_NEAR(Line().ShownMarkers().front().group->alpha, 0.04f, 1e-5f);
  // The amount of ink can't change while markers of the old stroke are still in use.
  EXPECT_FALSE(Line().ChangeMarkerNum(5));
  RunFrames(1);
  EXPECT_TRUE(Line().ChangeMarkerNum(5));
}

TEST_F(DrawLineTest, AClosedGateHoldsAStrokeUntilItOpens) {
  bool isOpen = true;
  // Holds the flag by reference, so the assignments below take effect in the next frame.
  ui->SetIsEnableDrawLineInputUpdate([&] { return isOpen; });
  Down(At(0.2f));
  isOpen = false;
  Move(At(0.6f));
  EXPECT_FALSE(ui->IsDrawLineTaping());
  EXPECT_TRUE(strokes.empty());
  isOpen = true;
  RunFrames(1);
  // The finger was never lifted: opening the gate hands over the stroke with its first point
  // alone, without the move made while it was shut.
  EXPECT_THAT(strokes, ElementsAre(SizeIs(1)));
}

TEST_F(DrawLineTest, AListenerMayHideTheLineWhoseHistoryThenComesBackWithIt) {
  // Runs after the fixture's own listener, so the stroke is recorded before the line is hidden in
  // the middle of the hand-over.
  ui->DrawLine_OnCreatedPosList().Add([this](const auto&) { ui->DrawLine(false, true); });
  ui->DrawLineTutorial(true, 0);
  Draw(At(0.2f), At(0.3f));
  EXPECT_FALSE(Control("Size/DrawLine/DrawArea/Tutorial").IsActiveSelf());
  EXPECT_TRUE(Line().ShownMarkers().empty());

  ui->DrawLine(true, true);
  ASSERT_THAT(Line().HistoryMarkers(), SizeIs(strokes.at(0).size()));
  const Node& last = *Line().HistoryMarkers().back().node;
  EXPECT_TRUE(last.IsActiveInHierarchy());
  EXPECT_THAT(Vec2{last.Position()}, IsNear(At(0.3f), 0.01f));
}

TEST_F(DrawLineTest, DrawsNothingWithoutInkOrWithoutWidth) {
  ui->ChangeDrawMarkerNum(0);
  Draw(At(0.2f), At(0.8f));
  // Restores the ink, so that the second stroke can fail only for want of width.
  ui->ChangeDrawMarkerNum(60);
  // Puts both corners in one place. Points are measured in widths of the area, and a width of zero
  // leaves no unit to measure by.
  Control("Size/DrawLine/DrawArea/rb").SetPosition(Control("Size/DrawLine/DrawArea/lt").Position());
  Draw(At(0.2f), At(0.8f));
  EXPECT_TRUE(strokes.empty());
}

}  // namespace
}  // namespace App::Layer::Game::UI
