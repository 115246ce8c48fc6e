/*
 * Sends command lines to a driver that runs a small scene, and checks both the JSON answers and
 * what happened in the scene. The fixture's constructor starts the driver, which calls BuildScene;
 * tests then send lines through Ok or Error, which share Run. Counter components on the boxes
 * record the taps and drops that got through. The fixture's destructor demands that no logged
 * errors are left, so a test that logs one on purpose has to take it first.
 */
#include "drive/commands.h"
#include "drive/scene_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Counts what reaches it through the hit test.
class Counter : public engine::Component, public engine::TapHandler, public engine::DragHandler {
 public:
  void Awake() override { object().SetTakesTouches(true); }
  void OnPointerClick(const engine::PointerEvent&) override { ++taps; }
  void OnEndDrag(const engine::PointerEvent& event) override { dropped = event.position; }

  int taps = 0;
  // Where the last drag ended, in pixels from the bottom left; empty until one has ended.
  std::optional<Vec2> dropped;
};

// On a 1080x1920 screen, from the centre, y up:
//   table/C_1 (200x300 at 0,0) with its lower two thirds under table/C_2 (at 0,-100);
//   C_3 wholly under cover; two siblings called cell; a label that takes no touches.
class CommandsTest : public testing::Test {
 protected:
  CommandsTest() {
    engine::SetLogEcho(false);
    // The fixed time and time zone keep the tests independent of when and where they run.
    m_driver.emplace(DriverOptions{.engine = {.dataFolder = m_folder.Path(), .timeZone = "UTC"},
                                   .now = std::chrono::sys_days{std::chrono::March / 7 / 2026},
                                   .start = [this] { BuildScene(); }});
  }
  ~CommandsTest() override { EXPECT_THAT(m_driver->TakeErrors(), IsEmpty()); }

  Json Run(std::string_view line) {
    // An answer that is not JSON makes parse throw, which fails the test.
    Json answer = Json::parse(RunCommand(*m_driver, line));
    EXPECT_TRUE(answer.contains("ok")) << line;
    return answer;
  }
  Json Ok(std::string_view line) {
    Json answer = Run(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer;
  }
  std::string Error(std::string_view line) {
    const Json answer = Run(line);
    EXPECT_EQ(answer["ok"], false) << line;
    // A refusal holds exactly two fields, "ok" and "error".
    EXPECT_EQ(answer.size(), 2u) << answer.dump();
    return answer.value("error", "");
  }
  // Gives a null value when no object has the path; a field looked up in that is null as well, so
  // it does not equal an expected text, number or flag.
  static Json FindObject(const Json& tree, std::string_view path) {
    for (const Json& object : tree["objects"]) {
      if (object["path"] == path) return object;
    }
    return {};
  }

  TempFolder m_folder;
  Counter* m_cards[3] = {};
  Counter* m_cover = nullptr;
  Counter* m_cells[2] = {};
  FakeHost* m_host = nullptr;
  // Declared last, so it is destroyed first, while the data folder still exists.
  std::optional<Driver> m_driver;

 private:
  Counter& AddBox(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.SetAnchoredPosition(position);
    box.SetSize(size);
    box.Add<engine::Image>();
    return box.Add<Counter>();
  }

  void AddLabel(Object& parent, std::string name, Vec2 position, std::string text,
                engine::TextStyle style) {
    Object& label = parent.AddChild(std::move(name));
    label.SetAnchoredPosition(position);
    label.SetSize({300, 100});
    label.Add<engine::Text>(std::move(text), style);
  }

  void BuildScene() {
    m_host = &FakeHost::Install();
    Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
    Object& table = canvas.AddChild("table");
    m_cards[0] = &AddBox(table, "C_1", {0, 0}, {200, 300});
    // Later siblings lie on top. C_1 spans y from -150 to 150 and C_2 from -250 to 50, so C_1
    // shows from 50 to 150.
    m_cards[1] = &AddBox(table, "C_2", {0, -100}, {200, 300});
    m_cards[2] = &AddBox(canvas, "C_3", {300, 0}, {100, 100});
    m_cover = &AddBox(canvas, "cover", {300, 0}, {200, 200});
    // The same name twice on purpose: a path needs an index, as in cell[1], to tell them apart.
    m_cells[0] = &AddBox(canvas, "cell", {-300, 600}, {100, 100});
    m_cells[1] = &AddBox(canvas, "cell", {-100, 600}, {100, 100});
    Object& label = canvas.AddChild("label");
    label.SetAnchoredPosition({0, -700});
    label.SetSize({600, 100});
    label.Add<engine::Text>("Hello");
    AddLabel(canvas, "wrapped", {0, -500}, "Win three games in a row", {.wrap = true});
    // The same box as "wrapped" but without wrapping, so a long text has to shrink instead.
    AddLabel(canvas, "squeezed", {0, -300}, "Congratulations on your win", {});
    engine::Prefs::SetInt("count", 3);
    engine::Prefs::SetFloat("share", 0.1f);
    engine::Prefs::SetString("name", "Ann");
  }
};

TEST_F(CommandsTest, TapsReachTheirTargetThroughTheHitTest) {
  Ok("tap table/C_1");  // Only its top strip shows.
  Ok("tap Canvas/table/C_2");
  // A bare name finds the same object as the full path above, hence the two taps counted for C_2.
  Ok("tap C_2");
  Ok("tap 540,860");  // Pixels from the top left: 100 above the centre, on C_1's strip.
  Ok("tap Canvas/cell[1]");
  Ok("tap cover");
  EXPECT_EQ(m_cards[0]->taps, 2);
  EXPECT_EQ(m_cards[1]->taps, 2);
  EXPECT_EQ(m_cells[0]->taps, 0);
  EXPECT_EQ(m_cells[1]->taps, 1);
  EXPECT_EQ(m_cover->taps, 1);

  Ok("drag C_1 cell");
  ASSERT_TRUE(m_cards[0]->dropped);
  // A bare "cell" means the first of the two, at (-300, 600) from the centre (540, 960). Event
  // positions count y upwards, so the drop is at 960 + 600 = 1560, whereas the pixels in a tap
  // command count down from the top.
  EXPECT_NEAR(m_cards[0]->dropped->x, 540 - 300, 1);
  EXPECT_NEAR(m_cards[0]->dropped->y, 960 + 600, 1);
}

TEST_F(CommandsTest, AnUnreachableTargetSaysWhy) {
  EXPECT_EQ(Error("tap C_3"), "C_3 is covered by Canvas/cover");
  EXPECT_EQ(Error("tap label"), "label takes no touches");
  // C_3 exists, but under the canvas and not under the table, so the longer path matches nothing.
  EXPECT_EQ(Error("tap table/C_3"), "no active object is called table/C_3");
  EXPECT_THAT(Error("tap 1081,5"), HasSubstr("outside the 1080x1920 screen"));
  EXPECT_EQ(m_cards[2]->taps, 0);
  // A refused tap must not land on whatever covers the target either.
  EXPECT_EQ(m_cover->taps, 0);
}

TEST_F(CommandsTest, TheTreeGivesEachVisibleObjectByAPathThatNamesOnlyIt) {
  const Json tree = Ok("tree");
  // The rect is left, top, width and height in pixels from the top left. C_1 has its centre at
  // (540, 960), so its corner is at 540 - 100 = 440 and 960 - 150 = 810.
  EXPECT_EQ(FindObject(tree, "Canvas/table/C_1"),
            Json::parse(R"({"path":"Canvas/table/C_1","rect":[440,810,200,300],"tappable":true})"));
  EXPECT_EQ(FindObject(tree, "Canvas/C_3")["tappable"], false);
  EXPECT_EQ(FindObject(tree, "Canvas/label")["text"], "Hello");
  EXPECT_EQ(FindObject(tree, "Canvas/label")["tappable"], false);
  // The centre is 100 left of and 600 above the middle of the screen: 540 - 100 - 50 = 390 and 960
  // - 600 - 50 = 310.
  EXPECT_EQ(FindObject(tree, "Canvas/cell[1]")["rect"], Json::parse("[390,310,100,100]"));
  // A text's lines as drawn, and its size against its own.
  EXPECT_EQ(FindObject(tree, "Canvas/label")["lines"], Json::parse(R"(["Hello"])"));
  EXPECT_EQ(FindObject(tree, "Canvas/label")["scale"], 1);
  EXPECT_EQ(FindObject(tree, "Canvas/wrapped")["lines"],
            Json::parse(R"(["Win three", "games in a row"])"));
  EXPECT_EQ(FindObject(tree, "Canvas/wrapped")["scale"], 1);
  const Json squeezed = FindObject(tree, "Canvas/squeezed");
  EXPECT_EQ(squeezed["lines"], Json::parse(R"(["Congratulations on your win"])"));
  // The text keeps to one line and is drawn smaller to fit; the range is wide because the exact
  // scale depends on the font.
  EXPECT_GT(squeezed["scale"], 0.4);
  EXPECT_LT(squeezed["scale"], 0.9);
  EXPECT_FALSE(FindObject(tree, "Canvas/C_1").contains("lines"));
  // A path from the tree must be usable as a target: it finds one object, and the driver agrees on
  // whether that can be tapped.
  for (const Json& object : tree["objects"]) {
    const std::string path = object["path"];
    EXPECT_EQ(SceneView().Find(path).size(), 1u) << path;
    EXPECT_EQ(object["tappable"], m_driver->IsTappable(path)) << path;
  }
}

TEST_F(CommandsTest, AnswersCarryTheirFields) {
  EXPECT_EQ(Ok("pref count")["value"], 3);
  // The float 0.1f widened to a double is about 0.1000000015, which is not 0.1. The answer must
  // therefore carry the short decimal form.
  EXPECT_EQ(Ok("pref share")["value"], 0.1);
  EXPECT_EQ(Ok("pref name")["value"], "Ann");
  // A key that was not set is no mistake: the answer is still ok, with null as its value.
  EXPECT_EQ(Ok("pref nothing")["value"], nullptr);

  engine::BridgeClass{"Toast"}.Call("show", "hi", 2);
  EXPECT_EQ(Ok("calls")["calls"],
            Json::parse(R"([{"class":"Toast","method":"show","args":["hi",2]}])"));
  // Asking takes the calls away, so a second request finds none. The errors below work the same
  // way, which also leaves the destructor's check satisfied.
  EXPECT_EQ(Ok("calls")["calls"], Json::array());

  engine::LogError("Broken");
  EXPECT_EQ(Ok("errors")["errors"], Json::parse(R"(["Broken"])"));
  EXPECT_EQ(Ok("errors")["errors"], Json::array());

  EXPECT_THAT(Ok("open")["open"], IsEmpty());

  const Json frames = Ok("frames 3");
  for (const char* field : {"median_ms", "p99_ms", "max_ms"}) {
    EXPECT_TRUE(frames[field].is_number()) << field;
  }
  EXPECT_LE(frames["median_ms"], frames["max_ms"]);

  // The space in the name shows that the command takes the rest of the line as one path.
  const auto shot = m_folder.Path() / "shot one.png";
  Ok("shot " + shot.string());
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(CommandsTest, TheClockMovesOnlyWhenTold) {
  std::vector<std::string> messages;
  engine::Owner owner;
  engine::SetBridgeReceiver("OlmoMessenger", owner, [&](const auto& name, const auto& payload) {
    messages.push_back(name + "(" + payload + ")");
  });
  const auto start = m_driver->Now();
  Ok("wait 1.5");
  EXPECT_EQ(m_driver->Now() - start, std::chrono::milliseconds(1500));
  Ok("away 3600");
  // 1.5 s from the wait and 3600 s away make 3601.5 s; the looser bound leaves room for a
  // different amount of time spent in frames.
  EXPECT_GE(m_driver->Now() - start, std::chrono::seconds(3601));

  // The payload is the rest of the line, its space included; without one the receiver gets an
  // empty text.
  Ok("send onReward {\"coins\": 5}");
  Ok("send onClose");
  EXPECT_THAT(messages, ElementsAre("onReward({\"coins\": 5})", "onClose()"));
}

TEST_F(CommandsTest, AMistakenLineIsRefusedAndTheGameGoesOn) {
  const std::map<std::string, std::string> errorByLine = {
      {"jump", "unknown command \"jump\""},
      {"", "unknown command \"\""},
      {"tap", "usage: tap TARGET"},
      {"drag C_1", "usage: drag TARGET TARGET"},
      {"back now", "usage: back"},
      {"wait soon", "SECONDS must be a number from 0 to 604800, not soon"},
      {"wait -1", "SECONDS must be a number from 0 to 604800, not -1"},
      {"frames 0", "N must be a whole number from 1 to 100000"},
      {"type abc", "no input field has the focus"},
  };
  for (const auto& [line, error] : errorByLine) EXPECT_EQ(Error(line), error) << line;
  // After all the refusals a good command still works.
  Ok("tap C_2");
  EXPECT_EQ(m_cards[1]->taps, 1);
}

}  // namespace
}  // namespace drive
