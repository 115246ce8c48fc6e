/*
 * Exercises the bridge in both directions. Calls go out to a FakeHost, which records them as text
 * and returns prepared answers. Messages come in through SendBridgeMessage, wait in a queue, and
 * reach the receiver set for their name once frames run.
 */
#include "engine/bridge/bridge.h"

#include "support/engine_test.h"
#include "support/fake_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr engine::BridgeClass kClass{"some.Class"};

using BridgeTest = EngineTest;

TEST_F(BridgeTest, BoxesArgumentsExactlyAndChecksTheResultType) {
  FakeHost& host = FakeHost::Install();
  kClass.Call("mixed", true, 1, int64_t{2}, 0.5f, 0.25, "literal", std::string("text"));
  // The record shows how each argument was boxed: int64_t{2} reads 2L and 0.25 reads 0.25d, so a
  // lost or widened type would show.
  EXPECT_THAT(host.TakeCalls(), ElementsAre("mixed(true, 1, 2L, 0.5f, 0.25d, 'literal', 'text')"));

  host.answers["count"] = 7;
  EXPECT_EQ(kClass.Call<int>("count"), 7);
  // The answer is an int, and asking for int64_t throws instead of widening it.
  EXPECT_THROW(kClass.Call<int64_t>("count"), engine::BridgeError);
}

TEST_F(BridgeTest, NeitherHostNorMessagesOutliveTheRun) {
  FakeHost::Install();
  engine::SendBridgeMessage("Box", "stale", "");
  Restart();
  EXPECT_THROW(kClass.Call("anything"), engine::BridgeError);
  // This takes the name the stale message was sent to, so a message that outlived the restart
  // would arrive here and fail the test.
  engine::SetBridgeReceiver("Box", m_owner, [](auto& name, auto&) { ADD_FAILURE() << name; });
  RunFrames();
}

TEST_F(BridgeTest, MessagesArriveInOrderInALaterFrameAndSurviveAThrowingHandler) {
  std::vector<std::string> heard;
  engine::SetBridgeReceiver("Box", m_owner,
                            [&](const std::string& name, const std::string& payload) {
                              heard.push_back(name + payload);
                              // A message sent from inside a handler waits for a later frame, so
                              // reply3 is heard only after the second RunFrames.
                              if (name == "ask") engine::SendBridgeMessage("Box", "reply", "3");
                              if (name == "fail") throw std::runtime_error("handler failed");
                            });
  engine::SendBridgeMessage("Box", "fail", "1");
  // A message without a receiver is dropped silently: the single error taken below is the
  // handler's.
  engine::SendBridgeMessage("Nobody", "lost", "");
  engine::SendBridgeMessage("Box", "ask", "2");
  EXPECT_TRUE(heard.empty());

  RunFrames();
  EXPECT_THAT(heard, ElementsAre("fail1", "ask2"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler failed")));
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("fail1", "ask2", "reply3"));
}

TEST_F(BridgeTest, ADestroyedReceiverHearsNothingMore) {
  Object& box = Scene::Root().AddChild("Box");
  int heard = 0;
  engine::SetBridgeReceiver("Box", box, [&](auto&, auto&) {
    // The second message is already queued when the first destroys the receiver, and must still
    // not be delivered.
    ++heard;
    box.Destroy();
  });
  engine::SendBridgeMessage("Box", "first", "");
  engine::SendBridgeMessage("Box", "second", "");
  RunFrames();
  EXPECT_EQ(heard, 1);
}

}  // namespace
