/*
 * Posts presses, moves, wheel turns and text to Input and checks what the widgets make of them
 * once frames run. Input is only queued when posted, so a RunFrames has to follow before anything
 * is checked, and also after building, so that layout and hit test know the boxes. Recorder and
 * Tapper are the probes: they list the events that the hit test brings them. Positions for input
 * are screen pixels, taken from ScreenRect.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes the taps and drags that reach it through the hit test; a run of drags counts once.
class Recorder : public Component, public TapHandler, public DragHandler {
 public:
  // Without this the hit test passes over the object and no handler is called.
  void Awake() override { object().SetTakesTouches(true); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }

  std::vector<std::string> heard;

 private:
  void Note(const char* what) {
    // Repeats of any kind merge, clicks too: two taps in a row read as one. Tapper lists each
    // click and is the one to count with.
    if (heard.empty() || heard.back() != what) heard.push_back(what);
  }
};

// Hears taps only, so that a drag goes to whatever holds it.
class Tapper : public Component, public TapHandler {
 public:
  void Awake() override { object().SetTakesTouches(true); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }

  std::vector<std::string> heard;
};

// On a 1080x1920 screen canvas, one canvas unit to a screen pixel, from the centre.
class WidgetsTest : public EngineTest {
 protected:
  Object& AddBox(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.SetAnchoredPosition(position);
    box.SetSize(size);
    return box;
  }
  Vec2 Centre(const Object& object) { return object.ScreenRect().Center(); }

  // Presses, moves in even steps over `frames` frames, and releases.
  void Swipe(Vec2 from, Vec2 to, int frames = 5) {
    Input::PostPress(from);
    // The press gets a frame of its own, so the moves that follow are measured from it.
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
      // A swipe of 200 pixels over 5 frames moves 40 in each. The cast avoids whole-number
      // division, which would stay at the start until the last step.
      Input::PostMove(Lerp(from, to, float(frame) / frames));
      RunFrames();
    }
    Input::PostRelease(to);
    RunFrames();
  }

  Object& m_canvas = AddScreenCanvas("Canvas", SortingLayer::Default);
};

TEST_F(WidgetsTest, ATouchGoesToTheTopmostTakerAndUpToItsNearestHandler) {
  Object& panel = AddBox(m_canvas, "panel", {}, {400, 400});
  auto& handler = panel.Add<Tapper>();
  // The label takes touches but handles none, so its tap climbs to the panel.
  AddBox(panel, "label", {-100, 0}, {100, 100}).SetTakesTouches(true);
  // Added after the panel and therefore above it. It takes the touch, and its parent is the
  // canvas, not the panel, so the panel never hears that tap.
  AddBox(m_canvas, "glass", {100, 0}, {100, 100}).SetTakesTouches(true);
  // Takes no touches, so a tap here falls through to the panel.
  AddBox(panel, "see-through", {0, 150}, {100, 100});
  RunFrames();

  Input::PostPress(Centre(*panel.Find("label")));
  RunFrames();
  EXPECT_TRUE(Input::TouchJustBegan());
  RunFrames();
  // TouchJustBegan holds for a single frame, while IsTouching lasts until the release.
  EXPECT_FALSE(Input::TouchJustBegan());
  EXPECT_TRUE(Input::IsTouching());
  Input::PostRelease(Centre(*panel.Find("label")));
  RunFrames();
  TapAt(Centre(*m_canvas.Find("glass")));
  TapAt(Centre(*panel.Find("see-through")));
  // One click from the label and one from the see-through box; the glass adds none.
  EXPECT_THAT(handler.heard, ElementsAre("click", "click"));
  EXPECT_EQ(Input::HitTest(Centre(*m_canvas.Find("glass"))).Get(), m_canvas.Find("glass").Get());
}

// A trackpad's tap: the press and the release arrive in one frame's events.
TEST_F(WidgetsTest, APressAndReleaseAtOnceAreATapWhosePressAFrameSees) {
  // Notes the touches that a frame sees begin, as screens that stop something at a touch do.
  struct Watcher : Component {
    void Update() override {
      if (Input::TouchJustBegan()) heard->push_back("began");
    }
    std::vector<std::string>* heard = nullptr;
  };
  Object& button = AddBox(m_canvas, "button", {}, {200, 200});
  auto& tapper = button.Add<Tapper>();
  // Watcher and Tapper write to the same list, so it shows the order between press and click.
  m_canvas.Add<Watcher>().heard = &tapper.heard;
  RunFrames();

  Input::PostPress(Centre(button));
  Input::PostRelease(Centre(button));
  // Both events are waiting, but this frame handles the press alone and leaves the release to the
  // next.
  RunFrames();
  EXPECT_THAT(tapper.heard, ElementsAre("began")) << "the press has a frame of its own";
  RunFrames();
  EXPECT_THAT(tapper.heard, ElementsAre("began", "click"));
}

TEST_F(WidgetsTest, ADragThatAnOuterObjectTakesCancelsTheClickWithin) {
  Object& list = AddBox(m_canvas, "list", {}, {600, 600});
  auto& dragger = list.Add<Recorder>();
  auto& button = AddBox(list, "button", {}, {200, 100}).Add<Tapper>();
  auto& both = AddBox(m_canvas, "both", {0, 500}, {200, 100}).Add<Recorder>();
  RunFrames();
  const Vec2 centre = Centre(button.object());
  const float threshold = Input::DragThreshold();

  // Half the threshold is not yet a drag, so the button still gets its click and the list hears
  // nothing.
  Swipe(centre, centre + Vec2{threshold / 2, 0});
  EXPECT_THAT(button.heard, ElementsAre("click"));
  EXPECT_THAT(dragger.heard, testing::IsEmpty());

  Swipe(centre, centre + Vec2{0, 200});
  // Still the one click of the first swipe: the list took the drag, and the release on the way up
  // clicked nothing.
  EXPECT_THAT(button.heard, ElementsAre("click"));
  EXPECT_THAT(dragger.heard, ElementsAre("begin", "drag", "end"));

  // Dragged and dropped on itself, a handler of both hears both.
  Swipe(Centre(both.object()), Centre(both.object()) + Vec2{50, 0});
  EXPECT_THAT(both.heard, ElementsAre("begin", "drag", "click", "end"));
}

TEST_F(WidgetsTest, TogglesOfAGroupTakeTurnsAndALoneOneFlips) {
  auto& group = m_canvas.Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto& toggle = AddBox(m_canvas, "toggle", {-300 + 300.0f * i, 0}, {200, 100}).Add<Toggle>();
    toggle.SetGroup(group);
    // The index is captured by value because each listener outlives its turn of the loop.
    toggle.onValueChanged.Add(&m_owner, [&changes, i](bool on) {
      changes.push_back(fmt::format("{}{}", i, on ? "+" : "-"));
    });
    toggles.push_back(&toggle);
  }
  auto& lone = AddBox(m_canvas, "lone", {0, 300}, {200, 100}).Add<Toggle>();
  // Set silently, so no "0+" appears among the changes.
  toggles[0]->SetOnSilently(true);
  RunFrames();

  Tap(toggles[1]->object());
  // Tapping the toggle that is already on leaves it on and reports nothing, so the group keeps one
  // chosen.
  Tap(toggles[1]->object());
  // The old toggle reports going off before the new one reports going on.
  EXPECT_THAT(changes, ElementsAre("0-", "1+"));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());

  Tap(lone.object());
  EXPECT_TRUE(lone.IsOn());
  Tap(lone.object());
  EXPECT_FALSE(lone.IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerOnlyWhenInteractable) {
  auto& beneath = AddBox(m_canvas, "beneath", {}, {1000, 200}).Add<Tapper>();
  Object& track = AddBox(m_canvas, "track", {}, {800, 60});
  auto& slider = track.Add<Slider>();
  Object& fill = track.AddChild("fill");
  slider.m_fill = fill;
  RunFrames();
  const Rect rect = track.ScreenRect();
  const Vec2 threeQuarters{rect.min.x + rect.size.x * 0.75f, rect.Center().y};

  // The slider is not interactable yet, so the tap goes through it to the box beneath.
  TapAt(threeQuarters);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_THAT(beneath.heard, ElementsAre("click"));

  slider.SetInteractable(true);
  TapAt(threeQuarters);
  EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
  // Three quarters of the 800 wide track is 600; the 8 allowed is the same hundredth as above.
  EXPECT_NEAR(fill.Size().x, 600, 8);
  // Ends 300 pixels beyond the right end of the track, so the value has to stop at exactly 1.
  Swipe(threeQuarters, threeQuarters + Vec2{500, 0});
  EXPECT_EQ(slider.Value(), 1);
  // No second click: once interactable, the slider keeps the touch from the box beneath.
  EXPECT_THAT(beneath.heard, ElementsAre("click"));
}

TEST_F(WidgetsTest, AScrollViewCoastsAfterAFlickAndSpringsBackFromItsEnds) {
  Object& view = AddBox(m_canvas, "view", {}, {400, 400});
  auto& scroll = view.Add<ScrollView>();
  Object& content = view.AddChild("content");
  // Anchored and pivoted at the top, the content's y is the distance scrolled: 0 at the top and
  // 1400 - 400 = 1000 at the bottom.
  content.SetAnchor(anchor::Top);
  content.SetPivot(anchor::Top);
  content.SetSize({400, 1400});
  scroll.m_content = content;
  RunFrames();
  const Vec2 centre = Centre(view);
  const auto scrolled = [&] { return content.AnchoredPosition().y; };

  // Three frames of 50 pixels leave the content moving when the finger lifts.
  Swipe(centre, centre + Vec2{0, 150}, 3);
  const float released = scrolled();
  EXPECT_GT(released, 100);
  Wait(2);
  EXPECT_GT(scrolled(), released + 50);  // Inertia.
  EXPECT_LE(scrolled(), 1000);

  // Far more than the distance left, to pull the content past its bottom end.
  Swipe(centre, centre + Vec2{0, 1500}, 10);
  EXPECT_GT(scrolled(), 1000);        // Elastic beyond the end...
  EXPECT_LT(scrolled(), 1000 + 400);  // ...but the content never leaves the view.
  Wait(2);
  // The spring must settle on the end exactly, not just near it.
  EXPECT_EQ(scrolled(), 1000);
  // The normalized position counts from the bottom: 0 is the lower end and 1, set next, the top.
  EXPECT_EQ(scroll.NormalizedPosition().y, 0);

  scroll.SetNormalizedPosition({0, 1});
  Input::PostWheel(centre, -1);
  Wait(1);
  // One wheel step down scrolls 160. Five steps up would overshoot the top, so the content stops
  // at 0.
  EXPECT_NEAR(scrolled(), 160, 0.01f);
  Input::PostWheel(centre, 5);
  Wait(1);
  EXPECT_NEAR(scrolled(), 0, 0.01f);
}

TEST_F(WidgetsTest, LayoutsPlaceTheActiveChildrenAndFitTheirContent) {
  Object& column = AddBox(m_canvas, "column", {}, {300, 0});
  column.Add<LinearLayout>(LinearLayout::Options{
      .spacing = 10, .padding = {.top = 20, .bottom = 30}, .fitToContent = true});
  for (const float height : {100.0f, 50.0f}) AddBox(column, "row", {}, {200, height});
  // An inactive child takes neither its height nor a gap, or the column would not come to 210.
  AddBox(column, "hidden", {}, {200, 999}).SetActive(false);

  Object& grid = AddBox(m_canvas, "grid", {0, 500}, {700, 0});
  grid.Add<GridLayout>(GridLayout::Options{
      .columns = 3, .cellSize = {100, 80}, .spacing = {10, 20}, .fitToContent = true});
  for (int i = 0; i < 5; ++i) AddBox(grid, "cell", {}, {1, 1});

  Object& label = AddBox(m_canvas, "label", {0, -500}, {300, 0});
  label.Add<Text>("A sentence that is long enough to need several lines",
                  TextStyle{.size = 40, .wrap = true});
  label.Add<TextFitter>(TextFitter::Axis::Height);
  // The layouts do their work during a frame; until then the sizes are the ones given above.
  RunFrames();

  EXPECT_EQ(column.Size().y, 20 + 100 + 10 + 50 + 30);
  const std::vector<Object*> rows = column.Children();
  // Screen y grows upwards, so Max is the top edge and the padding is subtracted from it.
  EXPECT_EQ(rows[0]->ScreenRect().Max().y, column.ScreenRect().Max().y - 20);
  EXPECT_EQ(rows[1]->ScreenRect().Max().y, rows[0]->ScreenRect().min.y - 10);
  EXPECT_EQ(rows[1]->ScreenRect().Center().x, column.ScreenRect().Center().x);

  // Five cells in three columns make two rows.
  EXPECT_EQ(grid.Size().y, 80 + 20 + 80);
  const std::vector<Object*> cells = grid.Children();
  const Vec2 first = cells[0]->ScreenRect().min;
  EXPECT_EQ(cells[0]->Size(), Vec2(100, 80));
  EXPECT_EQ(first.x, grid.ScreenRect().Center().x - (3 * 100 + 2 * 10) / 2.0f);
  EXPECT_EQ(cells[2]->ScreenRect().min, first + Vec2(220, 0));
  // Cell 4 is in the second row and second column: 100 + 10 to the right and 80 + 20 down. The
  // short row keeps to the columns and is not centred by itself.
  EXPECT_EQ(cells[4]->ScreenRect().min, first + Vec2(110, -100));

  const Ref<Text> text = label.Get<Text>();
  EXPECT_GT(label.Size().y, 2 * 40);
  EXPECT_NEAR(label.Size().y, text->PreferredHeight(), 0.01f);
  EXPECT_FALSE(text->IsCut());
}

TEST_F(WidgetsTest, AnInputFieldTakesTypingWhileFocused) {
  Object& box = AddBox(m_canvas, "field", {}, {600, 100});
  auto& field = box.Add<InputField>();
  field.m_text = box.AddChild("text").Add<Text>();
  field.m_text->object().Stretch();
  field.m_characterLimit = 5;
  // A refused character does not use up the limit: "Hé!llo" still yields all five letters of
  // "Héllo".
  field.m_accepts = [](char32_t character) { return character != '!'; };
  std::vector<std::string> ended;
  field.onEndEdit.Add(&m_owner, [&](const std::string& text) { ended.push_back(text); });
  RunFrames();

  // Typed before the field has focus, so it must be lost and not appear after the tap.
  Input::PostText("ignored");
  RunFrames();
  Tap(box);
  EXPECT_EQ(InputField::Focused().Get(), &field);
  Input::PostText("Hé!llo, world");
  Input::PostBackspace();
  RunFrames();
  // The limit counts characters, not bytes; "é" takes two bytes in UTF-8.
  EXPECT_EQ(field.GetText(), "Héll");  // Five characters at most, less the last.
  EXPECT_EQ(field.m_text->GetText(), "Héll");
  Input::PostEnter();
  RunFrames();
  EXPECT_FALSE(InputField::Focused());

  Tap(box);
  // Well above the 100 high box: a tap elsewhere ends the edit just as Enter does, which gives the
  // second "Héll" below.
  TapAt(Centre(box) + Vec2{0, 400});
  EXPECT_FALSE(InputField::Focused());
  EXPECT_THAT(ended, ElementsAre("Héll", "Héll"));
}

}  // namespace
}  // namespace engine
