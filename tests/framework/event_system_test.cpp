/*
 * Checks what the event system does when its listeners change in the midst of a delivery. Before
 * each test a, b and c register for one key, and each adds its letter to a shared string, so the
 * string shows who was called and in which order. A listener's `then` runs inside the delivery,
 * and there the tests remove, destroy, add or throw.
 */
#include "framework/events/event_system.h"

#include "framework/framework_test.h"
#include "ui/ui_names.h"

namespace Korva {
namespace {

constexpr auto kKey = DatasChangedMessage::RefreshTheme;

// Being an Owner ties the registration to the listener's life: a destroyed one is no longer
// called. Leave() must name the same key, owner and method as Listen() to find the entry.
struct Listener : Owner {
  Listener(char name, std::string& heard) : name(name), heard(heard) {}

  bool Listen() { return EventSystem::S().Register(kKey, this, &Listener::Hear); }
  void Leave() { EventSystem::S().UnRegister(kKey, this, &Listener::Hear); }
  void Hear() {
    heard += name;
    if (then) then();
  }

  char name;
  std::string& heard;
  Action then;
};

class EventSystemTest : public FrameworkTest {
 protected:
  EventSystemTest() {
    // The order of registration is the order of delivery, on which every expected string rests.
    for (Listener* listener : {&m_a, &*m_b, &m_c}) listener->Listen();
  }
  std::string Send() {
    EventSystem::S().Send(kKey);
    return std::exchange(m_heard, {});
  }

  // Declared before the listeners, which keep a reference to it, so that it outlives them.
  std::string m_heard;
  Listener m_a{'a', m_heard};
  // Optional, so that a test can destroy b while a and c live on.
  std::optional<Listener> m_b{std::in_place, 'b', m_heard};
  Listener m_c{'c', m_heard};
};

TEST_F(EventSystemTest, RefusesASecondRegistrationAndKnowsKeysThatNeverHadAListener) {
  std::string warning;
  engine::OnLog().Add(&m_a, [&](const engine::LogMessage& message) { warning = message.text; });
  EXPECT_FALSE(m_a.Listen());
  EXPECT_EQ(warning, "Already Register Same Event:RefreshTheme");
  EXPECT_EQ(Send(), "abc");

  EXPECT_FALSE(EventSystem::S().Send(GameMessage::ResumeGame));
  for (Listener* listener : {&m_a, &*m_b, &m_c}) listener->Leave();
  // The result tells whether the key was ever registered, not whether anyone heard: it is true
  // although nobody is left.
  EXPECT_TRUE(EventSystem::S().Send(kKey));
  EXPECT_EQ(m_heard, "");
}

TEST_F(EventSystemTest, AListenerDestroyedDuringTheDeliveryIsNotCalled) {
  m_a.then = [&] { m_b.reset(); };
  EXPECT_EQ(Send(), "ac");
}

TEST_F(EventSystemTest, RemovingOneselfAndTheNextStillReachesTheRest) {
  m_a.then = [&] {
    m_a.Leave();
    m_b->Leave();
  };
  EXPECT_EQ(Send(), "ac");
  EXPECT_EQ(Send(), "c");
}

TEST_F(EventSystemTest, ANewcomerHearsTheSameDeliveryButNobodyHearsItTwice) {
  Listener d{'d', m_heard};
  m_a.then = [&] {
    m_a.Leave();
    m_a.Listen();
  };
  m_c.then = [&] { d.Listen(); };
  // By leaving and joining again, a moves behind c but isn't called twice; d joins last and is
  // still reached. The list is then b, c, a, d, the order of the second delivery.
  EXPECT_EQ(Send(), "abcd");
  EXPECT_EQ(Send(), "bcad");
}

TEST_F(EventSystemTest, AThrowEndsOnlyThatDeliveryAndReachesTheSender) {
  m_b->then = [] { throw std::runtime_error("fault"); };
  EXPECT_THROW(Send(), std::runtime_error);
  m_b->then = nullptr;
  // The throw left Send() before it emptied the string, so the "ab" of the broken delivery stands
  // in front of the full "abc".
  EXPECT_EQ(Send(), "ababc");
}

TEST_F(EventSystemTest, ParametersAreReadByPositionAndType) {
  EventArgs got;
  EventSystem::S().Register(kKey, &m_owner, [&](int key, const EventArgs& param) {
    EXPECT_EQ(key, 4003);
    got = param;
  });
  bool called = false;
  EventSystem::S().Send(
      kKey, UIDialogName::BagDialog, Vec2{1, 2}, [&] { called = true; }, nullptr);

  EXPECT_EQ(got.size(), 4u);
  EXPECT_EQ(got.Get<UIDialogName>(0), UIDialogName::BagDialog);
  // An enum can be read as its number too. Further down, nullptr reads as an empty Action, a wrong
  // type is not found, and a position past the end gives the default.
  EXPECT_EQ(got.Get<int>(0), 50);
  EXPECT_EQ(got.Get<Vec2>(1), (Vec2{1, 2}));
  got.Get<Action>(2)();
  EXPECT_TRUE(called);
  EXPECT_FALSE(got.Get<Action>(3));
  EXPECT_FALSE(got.Find<int>(1));
  EXPECT_EQ(got.Get<int>(4, -1), -1);
}

}  // namespace
}  // namespace Korva
