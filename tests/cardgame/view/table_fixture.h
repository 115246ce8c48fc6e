#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <tuple>

#include "cardgame/data/data_mgr.h"
#include "cardgame/themes/card_game_resources.h"
#include "cardgame/view/table_canvas.h"
#include "engine/render/renderer.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"

namespace CardGame {

// A card table alone in a scene, played through the real hit test. It notes the events that every
// table raises: "moved", "invalid", and "-Tag" for the finish of an animation.
template <class Canvas>
class TableTest : public EngineTest {
 protected:
  using Builder = Object& (*)(Object& parent);

  // A subclass builds the table in its constructor.
  explicit TableTest(Builder build) : m_build(build) {}

  // Anew, as after a Restart.
  void BuildTable() {
    sandbox::Install();
    RegisterCardGameResources();
    DataMgr::S().defaultResources = MakeDefaultResources();
    m_table = Instantiate(m_build, Scene::Root()).Get<Canvas>();
    m_table->moveCallback.Add(&m_owner, [this] { Note("moved"); });
    m_table->invalidOperationCallback.Add(&m_owner, [this] { Note("invalid"); });
    m_table->animationFinishedCallback.Add(&m_owner,
                                           [this](const std::string& tag) { Note("-" + tag); });
    NoteMoreEvents();
    RunFrames();
  }
  // For the events that only one kind of table raises.
  virtual void NoteMoreEvents() {}

  Object& View(int cardIndex) const { return m_table->GetCardUI(cardIndex).object(); }
  float Dimming() const { return m_table->m_imageNLFakeMaskLight->Alpha(); }

  // The strip of a card that still shows when others lie on it.
  static Vec2 Strip(const Object& card) {
    const Rect rect = card.ScreenRect();
    return {rect.Center().x, rect.Max().y - 3};
  }
  void TapCard(int cardIndex) { TapAt(Strip(View(cardIndex))); }

  void Hold(Vec2 from, Vec2 to) {
    engine::Input::PostPress(from);
    for (const float share : {0.3f, 0.7f, 1.0f}) {
      engine::Input::PostMove(Lerp(from, to, share));
      RunFrames();
    }
  }
  void Drag(Vec2 from, Vec2 to) {
    Hold(from, to);
    engine::Input::PostRelease(to);
    RunFrames();
  }

  void Settle() {
    for (int frame = 0; frame < 3600 && m_table->IsAnimating(); ++frame) RunFrames();
    ASSERT_FALSE(m_table->IsAnimating());
  }

  // A reload puts the views where the model says, so it must find nothing to change. A card that
  // lies in no pile is not on the table.
  void ExpectViewsMatchModel() {
    std::vector<std::pair<CardUI::CardUIStatus, bool>> seen;
    for (const auto& card : m_table->realCardUIs()) {
      seen.emplace_back(card->GetCurrentUIStatus(), card->movable());
    }
    m_table->Reload();
    for (size_t index = 0; index < seen.size(); ++index) {
      const CardUI& view = *m_table->realCardUIs()[index];
      if (!view.cardInfo->pile) continue;
      const auto& [status, movable] = seen[index];
      const auto right = view.GetCurrentUIStatus();
      ASSERT_EQ(status.parent, right.parent) << "card " << index;
      ASSERT_EQ(status.order, right.order) << "card " << index;
      ASSERT_LT(Distance(status.worldPosition, right.worldPosition), 1e-3) << "card " << index;
      ASSERT_EQ(status.worldRotation, Angles{}) << "card " << index;
      ASSERT_EQ(status.faceUp, view.cardInfo->faceUp) << "card " << index;
      ASSERT_EQ(status.alphaDisable, right.alphaDisable) << "card " << index;
      ASSERT_EQ(movable, view.movable()) << "card " << index;
    }
  }

  // An input, the events it raises in order, and the moves the round has counted after it.
  using InputCase = std::tuple<std::string, Action, std::string, int>;
  // Plays each case from the position that `setUp` lays out; the views must match the model after.
  void ExpectEachInput(std::span<const InputCase> cases, const Action& setUp,
                       const std::function<int()>& moves) {
    for (const auto& [name, act, events, count] : cases) {
      SCOPED_TRACE(name);
      setUp();
      act();
      Settle();
      EXPECT_EQ(TakeEvents(), events);
      EXPECT_EQ(moves(), count);
      ExpectViewsMatchModel();
    }
  }

  // Writes <name>.png if the environment variable SPIDER_SHOTS names a folder.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("SPIDER_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    const Vec2 size = m_options.screenSize / 2;
    engine::Renderer renderer(static_cast<int>(size.x), static_cast<int>(size.y));
    renderer.SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
  }

  void Note(std::string event) { m_events.push_back(std::move(event)); }
  // The events since the last call, joined by commas.
  std::string TakeEvents() {
    return fmt::format("{}", fmt::join(std::exchange(m_events, {}), ", "));
  }

  Ref<Canvas> m_table;

 private:
  Builder m_build;
  std::vector<std::string> m_events;
};

}  // namespace CardGame
