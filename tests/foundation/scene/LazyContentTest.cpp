#include "foundation/scene/LazyContent.h"
#include "support/TestRun.h"

using namespace App;

using LazyContentTest = TestRun;

// Content that is given back is built again, once, when it is next shown or asked for; a copy of built content is
// not built a second time on top of what it copied.
TEST_F(LazyContentTest, EmptiedContentIsBuiltAgainAndCopiesAreNotBuiltTwice) {
  int builds = 0;
  Node& lazy = LazyContent::AddChild(Root(), "hill", [&](Node& parent) {
    ++builds;
    parent.AddChild("tree");
  });
  LazyContent::Complete(lazy);
  ASSERT_EQ(lazy.ChildCount(), 1);

  Node& copy = lazy.Clone(Root());
  copy.SetActive(true);
  EXPECT_EQ(copy.ChildCount(), 1);

  LazyContent::Empty(lazy);
  EXPECT_EQ(lazy.ChildCount(), 0);
  LazyContent::Empty(copy);  // on show: kept
  EXPECT_EQ(copy.ChildCount(), 1);

  lazy.SetActive(true);
  LazyContent::Complete(lazy);
  EXPECT_EQ(lazy.ChildCount(), 1);
  EXPECT_EQ(lazy.Child(0).Name(), "tree");
  EXPECT_EQ(builds, 2);
}
