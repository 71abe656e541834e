/*
 * Checks which trigger contacts are reported, in what order, and what shape queries find. AddPost
 * stands up a thin capsule with a Toucher that logs the names it meets and counts stays. Only
 * layers 1 and 2 are set to collide, and several tests place posts so that they just touch or just
 * miss.
 */
#include "engine/core/Callback.h"
#include "engine/physics/Physics.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

struct Toucher : Component {
  void OnTriggerEnter(Collider& other) override {
    entered += other.GetNode().Name();
    onEnter();
  }
  void OnTriggerStay(Collider&) override { ++stays; }

  std::string entered;
  int stays = 0;
  Action onEnter;
};

struct PhysicsTest : TestRun {
  PhysicsTest() { Physics::SetLayersCollide(1, 2); }
  static Toucher& AddPost(Node& parent, const char* name, int layer, float x) {
    Node& node = parent.AddChild(name).SetLayer(layer).SetLocalPosition({x, 0, 0});
    node.Add<Collider>().SetCapsule(0.2f, 1, {0, 0.5f, 0});
    return node.Add<Toucher>();
  }
};

TEST_F(PhysicsTest, BothSidesEnterOnceAndShapesFollowTheirScale) {
  // Each radius is 0.2, so at 0.41 apart they just miss; doubling a makes the reach 0.4 + 0.2 =
  // 0.6 and they touch.
  Toucher &a = AddPost(Root(), "a", 1, 0), &b = AddPost(Root(), "b", 2, 0.41f);
  RunFrames(1);
  EXPECT_EQ(a.entered, "");
  a.GetNode().SetLocalScale(2);
  RunFrames(2);
  EXPECT_EQ(a.entered + b.entered, "ba");
  EXPECT_EQ(b.stays, 3);

  // A new shape counts as a new contact, so b is entered again. At 0.95 the box, reaching 0.5, and
  // the capsule, reaching 0.4, are apart.
  b.GetNode().Get<Collider>()->SetBox(kOne);
  RunFrames(1);
  b.GetNode().SetPosition({0.95f, 0, 0});
  RunFrames(1);
  EXPECT_EQ(a.entered, "bb");
  EXPECT_EQ(b.stays, 4);
}

TEST_F(PhysicsTest, LayersGroupsAndSwitchesFilterPairs) {
  Node& owner = Root().AddChild("owner");
  owner.Add<ColliderGroup>();
  Toucher& a = AddPost(owner, "a", 1, 0);
  AddPost(owner, "own", 2, 0);
  // Starts on the same layer as a, so the two are not a colliding pair until it moves to layer 2.
  Node& friendly = AddPost(Root(), "F", 1, 0).GetNode();
  AddPost(Root(), "off", 2, 0).GetNode().Get<Collider>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(a.entered, "");
  friendly.SetLayer(2);
  RunFrames(1);
  EXPECT_EQ(a.entered, "F");
}

TEST_F(PhysicsTest, ContactsComeInOrderAndHandlersMayDestroyAndSpawn) {
  Toucher& a = AddPost(Root(), "a", 1, 0);
  for (const char* name : {"b", "c", "d"}) AddPost(Root(), name, 2, 0.1f);
  a.onEnter = [&] {
    a.onEnter = nullptr;
    Root().Require("c").DestroyNow();
    AddPost(Root(), "e", 2, 0);
  };
  RunFrames(1);
  // c is gone before its turn, and e, added during the first contact, comes after those already
  // waiting.
  EXPECT_EQ(a.entered, "bde");
}

TEST_F(PhysicsTest, ASphereFindsOnlyWhatItTouchesOnItsLayers) {
  // This post's near side is at 1.1 - 0.2 = 0.9, inside the sphere; the far one's is at 1.1,
  // outside.
  Collider* near = AddPost(Root(), "near", 1, 1.1f).GetNode().Get<Collider>();
  AddPost(Root(), "far", 1, 1.3f);
  AddPost(Root(), "other", 2, 0);
  EXPECT_THAT(Physics::OverlapSphere({0, 0.5f, 0}, 1, MaskOf(1)), testing::ElementsAre(near));
}

TEST_F(PhysicsTest, ARayFollowsAConcaveOutlineStraightAfterACloneAndAMove) {
  Node& arrowhead = Root().AddChild("ground").SetActive(false);
  arrowhead.Add<MeshCollider>().SetTriangles({kZero, {0, 0, 2}, {2, 0, -2}, kZero, {-2, 0, -2}, {0, 0, 2}});
  const MeshCollider& ground = *arrowhead.Clone(Root()).SetPosition({0, 0, 15}).SetLocalScale(2).Get<MeshCollider>();
  // In the mesh's own units z is (18 - 15) / 2 = 1.5, within the arrowhead; 14 gives -0.5, in the
  // notch.
  EXPECT_THAT(ground.Raycast({0, 1, 18}, -kUp, 5), testing::Optional(IsNear(Vec3(0, 0, 18), 1e-4)));
  EXPECT_FALSE(ground.Raycast({0, 1, 14}, -kUp, 5)) << "the notch";
  EXPECT_FALSE(ground.Raycast({0, 6, 18}, -kUp, 5)) << "out of reach";
}

}  // namespace
