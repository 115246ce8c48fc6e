/*
 * Checks how objects, components, routines and scenes behave over frames. A Recorder writes a word
 * into a shared list for each callback it gets, and Take returns that list and empties it, so a
 * test compares just what happened since its last look. The list belongs to the fixture and the
 * recorders hold a reference to it, so they must be destroyed first.
 */
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct Recorder : Component {
  explicit Recorder(Calls& calls) : m_calls(calls) {}

  void Awake() override { m_calls.push_back("awake"); }
  void OnEnable() override { m_calls.push_back("enable"); }
  void Start() override { m_calls.push_back("start"); }
  void Update() override { m_calls.push_back("update"); }
  void LateUpdate() override { m_calls.push_back("late"); }
  void OnDisable() override { m_calls.push_back("disable"); }
  void OnDestroy() override { m_calls.push_back("destroy"); }
  void OnApplicationQuit() override { m_calls.push_back("quit"); }
  void Hear() { m_calls.push_back("heard"); }

  Routine Inner() {
    co_await Seconds(0.2f);
    m_calls.push_back("inner");
  }
  // Waits on two clocks in turn: Inner on game time, then 0.1 seconds of real time, which runs on
  // while the game is stopped.
  Routine Outer() {
    m_calls.push_back("begun");
    co_await Inner();
    co_await RealSeconds(0.1f);
    m_calls.push_back("outer");
  }

  Calls& m_calls;
};

class SceneTest : public EngineTest {
 protected:
  // Destroying sends callbacks that write to m_calls, so it must happen here, while that member
  // still exists. The base destructor would be too late.
  ~SceneTest() override { Scene::DestroyEverything(); }

  Calls Take() { return std::exchange(m_calls, {}); }
  // Disabled, so that it records only what the test asks of it.
  Recorder& QuietRecorder() {
    auto& recorder = Scene::Root().AddChild("quiet").Add<Recorder>(m_calls);
    recorder.SetEnabled(false);
    Take();
    return recorder;
  }

  Calls m_calls;
};

TEST_F(SceneTest, ComponentsLiveThroughTheirCallbacksInOrder) {
  Object& root = Instantiate(
      [&](Object& parent) -> Object& {
        Object& built = parent.AddChild("dialog");
        built.AddChild("child").Add<Recorder>(m_calls);
        m_calls.push_back("built");
        return built;
      },
      Scene::Root());
  RunFrames();
  // "built" comes first: no callback runs until the builder has returned the whole tree.
  EXPECT_THAT(Take(), ElementsAre("built", "awake", "enable", "start", "update", "late"));

  root.SetActive(false);
  RunFrames();
  root.SetActive(true);
  RunFrames();
  // No second "start": it runs once in a component's life, while enabling repeats.
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late"));

  Restart();
  EXPECT_THAT(Take(), ElementsAre("quit", "disable", "destroy"));
}

TEST_F(SceneTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
  Object& dialog = Scene::Root().AddChild("dialog");
  const Ref<Object> child = dialog.AddChild("child");
  child->Destroy();
  dialog.Destroy();

  EXPECT_FALSE(child);
  EXPECT_FALSE(Scene::Find("dialog"));
  // The object is only marked so far, so the pointer still reaches it although the Ref already
  // tests false.
  EXPECT_EQ(child->Name(), "child");
  RunFrames();
  EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(SceneTest, CallbacksEndWithTheirOwner) {
  Recorder& recorder = QuietRecorder();
  Event<> event;
  // Destroys the listener while the event is being raised, so the handler behind it must already
  // be skipped.
  event.Add(&m_owner, [&] { recorder.object().Destroy(); });
  EXPECT_TRUE(event.Add(&recorder, &Recorder::Hear));
  EXPECT_FALSE(event.Add(&recorder, &Recorder::Hear));
  recorder.Every(0, 0.1f, [&] { recorder.Hear(); });
  recorder.StartRoutine(recorder.Inner());
  const Action guarded = recorder.Guard([&] { recorder.Hear(); });

  event();
  Wait(1);
  guarded();
  EXPECT_THAT(Take(), ElementsAre("destroy"));
}

TEST_F(SceneTest, RoutinesNestAndFollowTheirOwnClocks) {
  Recorder& recorder = QuietRecorder();
  const Job job = recorder.StartRoutine(recorder.Outer());
  EXPECT_THAT(Take(), ElementsAre("begun"));

  Time::SetScale(0);
  Wait(1);
  Time::SetScale(1);
  // Game time stood still during the wait. The 0.2 seconds then take 12 frames, so nothing may
  // come after 11.
  RunFrames(11);
  EXPECT_THAT(Take(), IsEmpty());
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("inner"));

  Time::SetScale(0);
  Wait(0.1f);
  EXPECT_THAT(Take(), ElementsAre("outer"));
  EXPECT_FALSE(job.IsActive());
}

TEST_F(SceneTest, DeactivatingStopsRoutinesButNotDelayedCalls) {
  Recorder& recorder = QuietRecorder();
  recorder.StartRoutine(recorder.Inner());
  recorder.After(0.3f, [&] { recorder.Hear(); });
  recorder.After(0.3f, [&] { m_calls.push_back("cancelled"); }).Cancel();
  recorder.object().SetActive(false);
  Wait(1);
  EXPECT_THAT(Take(), ElementsAre("heard"));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  engine::After(m_owner, 0, [] { throw std::runtime_error("broken"); });
  engine::After(m_owner, 0, [&] { m_calls.push_back("next"); });
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(Take(), ElementsAre("next"));
}

TEST_F(SceneTest, LoadingKeepsOnlyWhatIsMarked) {
  Scene::Register("next", [](Object& root) { root.AddChild("new"); });
  Scene::Root().AddChild("old");
  Scene::KeepAcrossLoads(Scene::Root().AddChild("kept"));
  Scene::LoadAsync("next");
  // The load waits for the next frame, so the old scene is still whole here.
  EXPECT_TRUE(Scene::Find("old"));
  RunFrames();
  EXPECT_FALSE(Scene::Find("old"));
  EXPECT_TRUE(Scene::Find("kept") && Scene::Find("new"));
}

TEST_F(SceneTest, SiblingOrderSkipsDestroyedObjects) {
  Object& parent = Scene::Root().AddChild("parent");
  parent.AddChild("gone").Destroy();
  Object& first = parent.AddChild("a");
  parent.AddChild("b");
  parent.AddChild("c").SetSiblingIndex(1);
  // The destroyed child isn't counted: the order is a, c, b, and once a goes last it is c, b, a,
  // with a at 2.
  EXPECT_EQ(parent.Child(1)->Name(), "c");
  first.SetAsLastSibling();
  EXPECT_EQ(first.SiblingIndex(), 2);
}

TEST_F(SceneTest, AnchorsPlaceRectanglesOnAnyScreen) {
  engine::Screen::Configure({600, 800});
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
  EXPECT_TRUE(Approximately(canvas.Size() / 100, {14.4f, 19.2f}));

  Object& panel = canvas.AddChild("panel");
  panel.SetPivot(anchor::TopLeft);
  panel.Stretch({.left = 240, .top = 480});
  const Rect onScreen = panel.ScreenRect();
  // At 800 pixels high, 1920 units give 5/12 of a pixel each: the left margin of 240 becomes 100
  // pixels and the top one of 480 becomes 200, so the panel ends at 600 of 800.
  EXPECT_LT(Distance(onScreen.min, {100, 0}), 0.01f);
  EXPECT_LT(Distance(onScreen.Max(), {600, 600}), 0.01f);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement) {
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
  Object& mirror = canvas.AddChild("mirror");
  mirror.SetScale({-2, 2});
  mirror.SetAnchoredPosition({100, 50});
  Object& card = canvas.AddChild("card");
  card.SetSize({100, 150});
  card.SetAnchoredPosition({-200, 300});
  const Rect before = card.ScreenRect();

  card.SetParent(mirror, Keep::World);
  EXPECT_LT(Distance(card.ScreenRect().min, before.min), 0.01f);
  // The card's place relative to the mirror is divided by the mirror's scale: (-200 - 100) / -2 =
  // 150 and (300 - 50) / 2 = 125.
  EXPECT_LT(Distance(card.AnchoredPosition(), {150, 125}), 0.01f);

  card.SetRotation({.y = 60});
  EXPECT_NEAR(card.ScreenRect().size.x, 50, 0.01f);
  // The card is already a child of the mirror, so this would close a loop.
  EXPECT_THROW(mirror.SetParent(card), std::logic_error);
}

}  // namespace
