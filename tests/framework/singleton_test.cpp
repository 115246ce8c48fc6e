/*
 * Checks the life of both kinds of singleton, the plain object and the component in the scene:
 * made at first use, kept across scene loads and ended by a restart. Each test type counts its own
 * set-ups, so a second one would show as a 2.
 */
#include "framework/framework_test.h"
#include "framework/logging/debug_logger.h"
#include "framework/timer/timer.h"

namespace Korva {
namespace {

using SingletonTest = FrameworkTest;

struct Plain : TSingleton<Plain> {
  // Calls S() from within the set-up, so the instance must be known before OnSingletonInit() runs,
  // or S() would try to make another.
  void OnSingletonInit() override { ++S().inits; }
  int inits = 0;
};

// The using-declaration makes Reset() public here, so that a test can call it.
struct Behaviour : TMonoSingleton<Behaviour> {
  using TMonoSingleton::Reset;
  void OnSingletonInit() override { ++S()->inits; }
  int inits = 0;
};

TEST_F(SingletonTest, BothKindsAreSetUpOnceOutliveScenesAndEndWithTheRun) {
  const Ref<Plain> plain = Plain::S();
  const Ref<Behaviour> behaviour = Behaviour::S();
  EXPECT_EQ(behaviour->object().Name(), "Singleton of Behaviour");
  LoadEmptyScene();
  EXPECT_EQ(Plain::S().inits, 1);
  EXPECT_EQ(Behaviour::S()->inits, 1);
  EXPECT_TRUE(plain && behaviour);

  Restart();
  EXPECT_FALSE(plain || behaviour);
  EXPECT_EQ(Plain::S().inits, 1);
  EXPECT_EQ(Behaviour::S()->inits, 1);
}

TEST_F(SingletonTest, OneAlreadyInTheSceneIsTakenUntilItIsReset) {
  auto& placed = Scene::Root().AddChild("placed").Add<Behaviour>();
  // S() adopts the component found in the scene and sets it up. Only after Reset() has removed it,
  // object included, does S() make one of its own.
  EXPECT_EQ(Behaviour::S().Get(), &placed);
  EXPECT_EQ(placed.inits, 1);
  placed.Reset();
  EXPECT_FALSE(Scene::Find("placed"));
  EXPECT_EQ(Behaviour::S()->object().Name(), "Singleton of Behaviour");
}

TEST_F(SingletonTest, ToolsShareOneHolder) {
  const Object& timer = Timer::S()->object();
  const Object& logger = DebugLogger::S()->object();
  LoadEmptyScene();
  // The one child is [Tools], which holds both and survives the scene load.
  EXPECT_EQ(Scene::Root().ChildCount(), 1);
  EXPECT_EQ(Scene::Root().Find("[Tools]/Timer").Get(), &timer);
  EXPECT_EQ(Scene::Root().Find("[Tools]/DebugLogger").Get(), &logger);
}

TEST_F(SingletonTest, WhileQuittingNoneIsMadeButTheOldOnesCanStillBeCalled) {
  struct Leaver : Component {
    void OnDestroy() override {
      *refused = !Behaviour::S();
      Timer::S()->Cancel(1);
    }
    bool* refused = nullptr;
  };
  bool refused = false;
  // Made before the quit, so the leaver can still call it. Behaviour has not been asked for yet,
  // so S() gives nothing while quitting, and works again after the restart.
  Timer::S();
  Scene::Root().AddChild("leaver").Add<Leaver>().refused = &refused;
  Restart();
  EXPECT_TRUE(refused);
  EXPECT_TRUE(Behaviour::S());
}

}  // namespace
}  // namespace Korva
