/*
 * Posts back-key events and checks which registered tasks the manager asks, and in what order.
 * Handlers write their letter to a shared string and answer whether they take the key, which ends
 * the round.
 */
#include "engine/platform/Input.h"
#include "foundation/system/GlobalSystemService.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace GlobalSystemService;
using Task = BackButtonManager::BackButtonTask;

class BackButtonManagerTest : public TestRun {
 protected:
  BackButtonManagerTest() {
    Root().Add<ManagedUpdaterRoot>().Updater().Add(_manager);
    SetSystem(_manager);
  }

  Callback<bool()> Handler(char name, bool takesKey) {
    return [this, name, takesKey] { return _asked += name, takesKey; };
  }

  std::string PressBack() {
    Input::PostKey(Input::kBackKey, true);
    Input::PostKey(Input::kBackKey, false);
    RunFrames(3);
    return std::exchange(_asked, "");
  }

  BackButtonManager _manager;
  std::string _asked;
};

TEST_F(BackButtonManagerTest, AsksFromTheTopUntilOneTakesTheKey) {
  Task tasks[] = {{SkinSelect, 1, Handler('c', false)}, {AppRoot, 0, Handler('e', true)},
                  {SkinSelect, 2, Handler('a', false)}, {LogicUI, 100, Handler('d', true)},
                  {SkinSelect, 1, Handler('b', false)}, {Option, 0, nullptr}};
  for (Task& task : tasks) AddBackButtonTask(task);
  // The layer outranks the number, so d with 100 waits behind a, b and c. Within a layer the
  // higher number goes first and, at equal numbers, the later addition: b before c. The null
  // handler is passed over.
  EXPECT_EQ(PressBack(), "abcd");
  RemoveBackButtonTask(tasks[3]);
  EXPECT_EQ(PressBack(), "abce");
}

TEST_F(BackButtonManagerTest, AHandlerMayRemoveAndDestroyTasks) {
  auto doomed = std::make_unique<Task>(Default, 0, Handler('x', true));
  Task below{LogicUI, 0, Handler('b', false)};
  Task top{Option, 0, [&] {
             RemoveBackButtonTask(below);
             doomed.reset();
             return false;
           }};
  for (Task* task : {doomed.get(), &below, &top}) AddBackButtonTask(*task);
  // doomed would record x if it were asked, but top destroys it first.
  EXPECT_EQ(PressBack(), "b");
  EXPECT_EQ(PressBack(), "");
}

}  // namespace
}  // namespace App
