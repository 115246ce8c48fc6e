/*
 * Drives the notification manager and the priority queue with handlers that record what reaches
 * them. A notice hands its handler a callback, which the tests keep and call later to end it, so
 * they decide how long the notice stays up.
 */
#include "ui/queues/notification_mgr.h"
#include "ui/queues/p_queue.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationQueueTest : public UIFixture {
 protected:
  // `mayShow` is held by reference, so a test can flip it after queueing; the variable must
  // outlive the queue's use of it.
  void Queue(NotificationID id, std::string name, const bool& mayShow) {
    m_queue.SetNotification(
        id, [&mayShow] { return mayShow; },
        [this, name](Action finished) {
          m_calls.push_back(name);
          m_finish = std::move(finished);
        });
  }
  void RunQueue() {
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      m_queue.Update();
    }
  }

  NotificationMgr& m_queue = NotificationMgr::S();
  Action m_finish;
};

TEST_F(NotificationQueueTest, ShowsOneAtATimeAndNeverPassesTheHead) {
  bool goalsMayShow = false;
  const bool always = true;
  // The manager is one instance shared by the tests, so each starts by emptying it.
  m_queue.Reset();
  m_queue.SetIsRunning(true);
  Queue(NotificationID::DailyGoals, "goals", goalsMayShow);
  // A second notice under a waiting id is not shown: its condition is always true, yet neither run
  // records it.
  Queue(NotificationID::DailyGoals, "goals again", always);
  Queue(NotificationID::Challenge, "challenge", always);
  RunQueue();
  EXPECT_THAT(m_calls, IsEmpty());

  goalsMayShow = true;
  RunQueue();
  EXPECT_THAT(m_calls, ElementsAre("goals"));
  RunOnce(m_finish);
  RunQueue();
  EXPECT_THAT(m_calls, ElementsAre("goals", "challenge"));
}

// A notice leaves the queue before it shows, so that showing may queue it for later again.
TEST_F(NotificationQueueTest, ANoticeMayQueueItselfAgainWhileItShows) {
  const bool always = true;
  m_queue.Reset();
  m_queue.SetIsRunning(true);
  int shown = 0;
  // Named as a `std::function` so that the lambda can call itself; only the first showing queues
  // again, which ends the chain at two.
  std::function<void()> queueDate = [&] {
    m_queue.SetNotification(
        NotificationID::Challenge, [&always] { return always; },
        [&](Action finished) {
          if (++shown == 1) queueDate();
          m_finish = std::move(finished);
        });
  };
  queueDate();
  RunQueue();
  EXPECT_EQ(shown, 1) << "one at a time";
  RunOnce(m_finish);
  RunQueue();
  EXPECT_EQ(shown, 2);
}

TEST(PQueue, HandsOutByPriorityThenArrivalAndMayBeDrainedFromAHandler) {
  ZV::PQueue queue;
  for (const auto& [id, priority] : {std::pair{1, 300}, {2, 100}, {3, 200}, {4, 100}}) {
    queue.EnQueue({.id = id, .priority = priority});
  }
  Owner owner;
  std::vector<int> ids;
  queue.eventMessage.Add(&owner, [&](ZV::PQueue& source, ZV::PQMessage& message) {
    // The handler's own call to `DeQueue` nests: 1 (300) leads to 3 (200), then to 2 and 4, which
    // tie at 100 and keep their arrival order. The innermost call finds the queue empty, so the
    // outer one returns with nothing left.
    ids.push_back(message.id);
    message.handled = true;
    source.DeQueue();
  });

  EXPECT_TRUE(queue.DeQueue());
  EXPECT_THAT(ids, ElementsAre(1, 3, 2, 4));
  EXPECT_FALSE(queue.DeQueue());
}

}  // namespace
