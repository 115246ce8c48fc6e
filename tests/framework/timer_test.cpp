/*
 * Drives the shared Timer frame by frame and checks when posted callbacks run, how they repeat and
 * how they end. Callbacks append a mark to m_ran, so one string shows both what ran and in which
 * order. The last test turns to the object pool and its limits.
 */
#include "framework/timer/timer.h"

#include "framework/framework_test.h"
#include "framework/pools/item_pool.h"

namespace Korva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TimerTest : public FrameworkTest {
 protected:
  auto Note(char mark) {
    // The auto parameter lets one note serve timed items, which pass a tick, and per-frame items,
    // which pass a delta.
    return [this, mark](auto) { m_ran += mark; };
  }

  Timer& m_timer = *Timer::S();
  std::string m_ran;
};

TEST_F(TimerTest, RunsInOrderOfDueTimeAndEqualTimesInHeapOrder) {
  EXPECT_EQ(m_timer.Post2Scale(&m_owner, Note('2'), 0.5f), 1);
  EXPECT_EQ(m_timer.Post2Scale(&m_owner, Note('1'), 0.2f), 2);
  Wait(0.15f);
  EXPECT_EQ(m_ran, "");
  Wait(0.4f);
  for (const char mark : {'a', 'b', 'c', 'd'}) m_timer.Post2Really(&m_owner, Note(mark), 0);
  RunFrames();
  // A binary heap moves its last item to the root on removal: after a leaves [a,b,c,d], d leads
  // [d,b,c], then c, then b.
  EXPECT_EQ(m_ran, "12adcb");
}

TEST_F(TimerTest, RepeatsAsOftenAsAskedAndAtMostOnceAFrame) {
  std::map<int, std::vector<int>> ticks;
  for (const int repeat : {0, 1, 3, Timer::kForever}) {
    m_timer.Post2Scale(
        &m_owner, [&, repeat](int tick) { ticks[repeat].push_back(tick); }, -1, repeat);
  }
  RunFrames(5);
  EXPECT_THAT(ticks[0], ElementsAre(1));
  EXPECT_THAT(ticks[1], ElementsAre(1));
  EXPECT_THAT(ticks[3], ElementsAre(1, 2, 3));
  EXPECT_THAT(ticks[Timer::kForever], ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TimerTest, ARepeatIsMeasuredFromTheLateRun) {
  m_timer.Post2Scale(&m_owner, Note('x'), 1, 2);
  // Makes a single frame last 1.3 game seconds. The item due at 1 runs at 1.3, so its repeat is
  // due at 2.3: not yet at 2.2, but done at 2.4.
  Time::SetScale(1.3f / kFrame);
  RunFrames();
  Time::SetScale(1);
  Wait(0.9f);
  EXPECT_EQ(m_ran, "x");
  Wait(0.2f);
  EXPECT_EQ(m_ran, "xx");
}

TEST_F(TimerTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
  float gameTime = 0;
  Time::SetScale(0);
  m_timer.Post2Scale(&m_owner, Note('g'), 0);
  m_timer.Post2Really(&m_owner, Note('r'), 0.1f);
  m_timer.Post2Really(&m_owner, Note('p'), engine::Clock::LocalNow() - 3s);
  // Runs between 0.9 and 1.1 s of waiting, so the 1.9 s count as one whole second.
  m_timer.Post2Really(&m_owner, Note('d'), engine::Clock::LocalNow() + 1900ms);
  m_timer.Post2Update(&m_owner, [&](float delta) { gameTime += delta; });
  Wait(0.9f);
  EXPECT_EQ(m_ran, "pr");
  Wait(0.2f);
  EXPECT_EQ(m_ran, "prd");
  EXPECT_EQ(gameTime, 0);
}

TEST_F(TimerTest, WhatACallbackPostsRunsInThatUpdateOnlyIfItIsPerFrame) {
  const auto postMore = [&] {
    m_timer.Post2Scale(&m_owner, Note('t'), 0);
    m_timer.Post2Update(&m_owner, Note('u'));
  };
  m_timer.Post2Really(&m_owner, postMore, 0);
  RunFrames();
  EXPECT_EQ(m_ran, "u");
  RunFrames();
  // The second frame runs the waiting t before both per-frame items would have their turn; u was
  // posted once and stays.
  EXPECT_EQ(m_ran, "utu");
}

TEST_F(TimerTest, ACancelledIdStaysKnownUntilReachedAndNeverHitsAReusedItem) {
  const int id = m_timer.Post2Scale(&m_owner, Note('x'), 0);
  EXPECT_TRUE(m_timer.Cancel(id));
  EXPECT_TRUE(m_timer.Cancel(id));
  RunFrames();
  m_timer.Post2Scale(&m_owner, Note('y'), 0);
  // The cancelled item has been dropped by now, so its old id must not reach y.
  EXPECT_FALSE(m_timer.Cancel(id));
  RunFrames();
  EXPECT_EQ(m_ran, "y");
}

TEST_F(TimerTest, ItemsEndWithTheirOwnerOrByCancellingThemselves) {
  Object& owner = Scene::Root().AddChild("owner");
  m_timer.Post2Scale(&owner, Note('s'), 0, Timer::kForever);
  m_timer.Post2Update(&owner, Note('u'));
  int id = 0;
  // The 40 characters are too long for the usual in-place string storage, so reading them after
  // Cancel shows that the running callback keeps its captures until it returns.
  const auto cancelSelf = [&, capture = std::string(40, 'c')] {
    m_timer.Cancel(id);
    m_ran += capture.back();
  };
  id = m_timer.Post2Really(&m_owner, cancelSelf, 0, Timer::kForever);
  RunFrames();
  owner.Destroy();
  RunFrames(3);
  EXPECT_EQ(m_ran, "csu");
}

TEST_F(TimerTest, TheItemPoolKeepsItsLimitsAndRefusesAnItemTwice) {
  struct Item : ICacheAble {
    void OnCacheReset() override { ++resets; }
    int resets = 0;
  };
  // Item is local to this test, so the lowered limits belong to a pool type of its own.
  auto& pool = ObjectPool<Item>::S();
  pool.m_MaxCount = 1;
  pool.m_MaxCreateCount = 2;
  Item* first = pool.Allocate();
  Item* second = pool.Allocate();
  EXPECT_EQ(pool.Allocate(), nullptr);
  EXPECT_TRUE(pool.Recycle(first));
  EXPECT_FALSE(pool.Recycle(first));
  EXPECT_FALSE(pool.Recycle(second));
  // The surplus second item is reset though not kept, while the refused repeat does not reset the
  // first again.
  EXPECT_EQ(std::pair(first->resets, second->resets), std::pair(1, 1));
  EXPECT_EQ(pool.Allocate(), first);
}

}  // namespace
}  // namespace Korva
