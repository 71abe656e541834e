/*
 * Checks that a lookup by path keeps its first result, hit or miss, until it is told to look
 * again, and that a missing component or a destroyed object is not handed out.
 */
#include "engine/physics/Collider.h"
#include "foundation/scene/ObjectItem.h"
#include "support/TestRun.h"

using namespace App;

using ObjectItemTest = TestRun;

TEST_F(ObjectItemTest, RemembersItsFirstAnswerUntilItIsCleared) {
  ObjectItem<Node> item{"a/b"};
  EXPECT_FALSE(item.Get(Root()));
  Node& b = Root().AddChild("a").SetActive(false).AddChild("b");
  EXPECT_FALSE(item.Get(Root()));
  EXPECT_TRUE(item.Cache(Root()));
  // b has no children, so only the remembered answer can explain this hit.
  EXPECT_EQ(item.Get(b, "a/b"), &b);
  EXPECT_EQ(item.Get(Root(), " "), &Root());
}

TEST_F(ObjectItemTest, AMissingComponentOrADestroyedObjectIsAbsent) {
  Node& node = Root().AddChild("thing");
  const ObjectItem<Collider> collider{"thing"};
  EXPECT_THAT([&] { collider.Require(Root()); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("thing")));

  const ObjectItem<Node> item{"thing"};
  EXPECT_EQ(item.Get(Root()), &node);
  node.DestroyNow();
  EXPECT_FALSE(item.Get(Root()));
}
