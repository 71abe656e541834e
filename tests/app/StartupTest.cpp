#include "app/AppSystem.h"
#include "content/Content.h"
#include "services/Services.h"
#include "services/local/LocalPublisher.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace testing;

// The callbacks go into a list that the test owns, because the publisher itself is handed over to
// Services.
struct SlowPublisher : Services::LocalPublisher {
  explicit SlowPublisher(std::vector<Engine::Action>& requests) : requests(requests) {}
  void Initialize(Engine::Action onReady) override { requests.push_back(std::move(onReady)); }

  std::vector<Engine::Action>& requests;
};

struct BrokenPublisher : Services::LocalPublisher {
  std::optional<std::string> RemoteValue(std::string_view) const override { throw std::runtime_error("no values"); }
};

class StartupTest : public TestRun {
 protected:
  static const AppSystem& LoadMainScene() {
    Content::Register();
    return *Scenes::Load("MainScene").Require("System").Get<AppSystem>();
  }
};

TEST_F(StartupTest, WaitsForThePublisherAndIsThenReadyInSixPasses) {
  std::vector<Engine::Action> requests;
  Services::Install(std::make_unique<SlowPublisher>(requests));
  const AppSystem& system = LoadMainScene();
  RunFrames(100);
  // One request after a hundred frames shows that waiting does not ask again.
  ASSERT_THAT(requests, SizeIs(1));

  requests.front()();
  RunFrames(5);
  EXPECT_FALSE(system.IsReadyForSplash());
  EXPECT_FALSE(Scenes::Find("System/App")->IsActiveSelf());
  RunFrames(1);
  EXPECT_TRUE(system.IsReadyForSplash());
  EXPECT_TRUE(Scenes::Find("System/App/LayerGame")->IsActiveInHierarchy());
}

TEST_F(StartupTest, AnErrorInAStepIsLoggedOnceAndEndsTheRun) {
  Services::Install(std::make_unique<BrokenPublisher>());
  const AppSystem& system = LoadMainScene();
  RunFrames(30);
  // Thirty frames leave time for a failing step to be tried again, which would log a second error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no values")));
  EXPECT_EQ(Runtime::Current().ExitStatus(), EXIT_FAILURE);
  EXPECT_FALSE(system.IsReadyForSplash());
}

}  // namespace
}  // namespace App
