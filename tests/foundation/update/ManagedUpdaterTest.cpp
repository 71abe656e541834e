/*
 * Runs an updater pass by pass and compares a text trace of what happened. Entries share one
 * string, writing +name and -name from their hooks and their name with its count from each update,
 * so the trace shows order as well as content. Adding and removing only note a change; the next
 * pass carries it out, hooks first and updates after.
 */
#include "foundation/update/ManagedUpdater.h"
#include "support/TestRun.h"

using namespace App;

namespace {

struct Entry : IManagedUpdate {
  Entry(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}
  void OnAddedUpdater() override { trace += "+" + name; }
  void OnRemovedUpdater() override { trace += "-" + name; }
  void ManagedUpdate() override {
    trace += " " + name + std::to_string(ManagedUpdateCount);
    onUpdate();
  }

  std::string name;
  std::string& trace;
  Action onUpdate;
};

struct ManagedUpdaterTest : TestRun {
  std::string Pass() {
    updater.Update();
    return std::exchange(trace, {});
  }

  ManagedUpdater updater;
  std::string trace;
  Entry a{"a", trace}, b{"b", trace}, c{"c", trace};
};

TEST_F(ManagedUpdaterTest, ChangesWaitForTheNextPassButARemovedEntryIsSkippedAtOnce) {
  a.ManagedOrder = 10000;
  updater.Add(a);
  updater.Add(b);
  EXPECT_EQ(Pass(), "+a+b a1 b1");
  a.onUpdate = [&] {
    updater.Add(c);
    updater.Remove(b);
  };
  // b falls silent at once, but its hook and the arrival of c wait for the next pass, where the
  // removal comes first although c was added before it.
  EXPECT_EQ(Pass(), " a2");
  EXPECT_EQ(Pass(), "-b+c a3 c1");
}

TEST_F(ManagedUpdaterTest, TheLastChangeWinsAndAnInactiveEntryKeepsItsPlaceAndCount) {
  updater.Add(a);
  updater.Add(b);
  Pass();
  updater.Remove(a);
  updater.Add(a);
  updater.Add(c);
  updater.Remove(c);
  a.SetManagedIsActive(false);
  // Remove followed by add cancels out, so a gets no hook and keeps its count and its place before
  // b.
  EXPECT_EQ(Pass(), " b2");
  a.SetManagedIsActive(true);
  EXPECT_EQ(Pass(), " a2 b3");
}

TEST_F(ManagedUpdaterTest, ANewEntryAtADestroyedOnesAddressInheritsNothing) {
  std::optional<Entry> slot(std::in_place, "old", trace);
  updater.Add(*slot);
  Pass();
  updater.Remove(*slot);
  slot.emplace("new", trace);
  updater.Add(*slot);
  EXPECT_EQ(Pass(), "+new new1");
}

TEST_F(ManagedUpdaterTest, AnEntryDestroyedInMidPassIsSkippedAndDroppedWithoutAHook) {
  std::optional<Entry> removed(std::in_place, "r", trace), forgotten(std::in_place, "f", trace);
  for (Entry* entry : {&a, &*removed, &*forgotten, &b}) updater.Add(*entry);
  Pass();
  a.onUpdate = [&] {
    updater.Remove(*removed);
    removed.reset();
    forgotten.reset();
  };
  EXPECT_EQ(Pass(), " a2 b2");
  // The action dereferences removed, which is empty by now, so it must not run again.
  a.onUpdate = nullptr;
  EXPECT_EQ(Pass(), " a3 b3");
}

TEST_F(ManagedUpdaterTest, AHiddenContainerHoldsBackItsChildren) {
  struct Container : ManagedMonoUpdaterWithUpdater {
    using ManagedMonoUpdaterWithUpdater::_updater;
  };
  Container& container = Root().AddChild("container").SetActive(false).Add<Container>();
  container._updater.Add(a);
  updater.Add(container);
  EXPECT_EQ(Pass(), "");
  container.GetNode().SetActive(true);
  // The child is not even added while its container is hidden, so +a comes only now.
  EXPECT_EQ(Pass(), "+a a1");
  container.GetNode().DestroyNow();
  RunFrames(1);
  EXPECT_EQ(Pass(), "");
}

}  // namespace
