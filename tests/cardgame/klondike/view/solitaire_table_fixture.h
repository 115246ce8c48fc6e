#pragma once

#include <fmt/format.h>

#include <filesystem>

#include "cardgame/data/data_mgr.h"
#include "cardgame/klondike/klondike_play.h"
#include "cardgame/klondike/view/solitaire_clock.h"
#include "cardgame/klondike/view/solitaire_table_canvas.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/render/renderer.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"

namespace CardGame::Solitaire {

// The Klondike table alone in a scene, played through the real hit test. It notes every event.
class SolitaireTableTest : public EngineTest {
 protected:
  SolitaireTableTest() { BuildTable(); }

  void BuildTable() {
    sandbox::Install();
    RegisterCardGameResources();
    DataMgr::S().defaultResources = MakeDefaultResources();
    m_table = Instantiate(BuildSolitaireTable, Scene::Root()).Get<SolitaireTableCanvas>();
    const auto note = [this](std::string text) { m_events.push_back(std::move(text)); };
    m_table->moveCallback.Add(&m_owner, [=] { note("moved"); });
    m_table->invalidOperationCallback.Add(&m_owner, [=] { note("invalid"); });
    m_table->animationFinishedCallback.Add(&m_owner,
                                           [=](const std::string& tag) { note("-" + tag); });
    RunFrames();
  }

  void Bind(const Deal& deal, GameMode mode) {
    m_round = std::make_unique<Round>(GameClock());
    m_round->InitByDatas(deal, mode);
    m_table->SetGameRound(m_round.get());
  }

  // Deals with the opening animation and waits until it is over.
  void ShowDeal(const Deal& deal, GameMode mode = GameMode::Draw1Card) {
    Bind(deal, mode);
    ShowBound();
  }
  void ShowLayout(const play::Layout& layout, GameMode mode = GameMode::Draw1Card) {
    m_round = std::make_unique<Round>(GameClock());
    m_round->InitByDatas(play::OrderedDeal(), mode);
    play::Arrange(*m_round, layout);
    m_table->SetGameRound(m_round.get());
    ShowBound();
    // The cards that the layout leaves out lie in no pile, and must neither show nor be hit.
    for (Card& card : m_round->table().cards) {
      if (!card.pile) View(card.index()).SetActive(false);
    }
  }
  void ShowBound() {
    m_table->ShowGame(true);
    Settle();
    TakeEvents();
  }

  Card& CardOf(int index) const { return m_round->table().GetCard(index); }
  Object& View(int index) const { return m_table->GetCardUI(index).object(); }
  Object& PileBase(const Pile& pile) const {
    return m_table->GetPileUI(SolitaireRegion::TypeOf(pile), pile.index())->pileBaseUI();
  }
  float Dimming() const { return m_table->m_imageNLFakeMaskLight->Alpha(); }

  // The strip of a card that still shows when others lie on it.
  static Vec2 Strip(const Object& card) {
    const Rect rect = card.ScreenRect();
    return {rect.Center().x, rect.Max().y - 4};
  }
  void TapCard(int index) { TapAt(Strip(View(index))); }
  void TapStock() { Tap(m_table->m_goHandPile->object()); }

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
  // Onto the top card of the pile, or its base when it is empty.
  void DragCard(int index, const Pile& to) {
    const Object& target = to.Empty() ? PileBase(to) : View(to.Top()->index());
    Drag(Strip(View(index)), target.ScreenRect().Center());
  }

  void Settle() {
    for (int frame = 0; frame < 3600 && m_table->IsAnimating(); ++frame) RunFrames();
    ASSERT_FALSE(m_table->IsAnimating());
  }

  // A reload puts the views where the model says, so it must find nothing to change.
  void ExpectViewsMatchModel() {
    std::vector<std::pair<CardUI::CardUIStatus, bool>> seen;
    for (const auto& card : m_table->realCardUIs()) {
      seen.emplace_back(card->GetCurrentUIStatus(), card->movable());
    }
    m_table->Reload();
    for (int index = 0; index < Table::kCardCount; ++index) {
      if (!CardOf(index).pile) continue;
      const auto& [status, movable] = seen[index];
      const auto right = m_table->GetCardUI(index).GetCurrentUIStatus();
      ASSERT_EQ(status.parent, right.parent) << "card " << index;
      ASSERT_EQ(status.order, right.order) << "card " << index;
      ASSERT_LT(Distance(status.worldPosition, right.worldPosition), 1e-3) << "card " << index;
      ASSERT_EQ(status.worldRotation, Angles{}) << "card " << index;
      ASSERT_EQ(status.faceUp, CardOf(index).faceUp) << "card " << index;
      ASSERT_EQ(movable, m_table->GetCardUI(index).movable()) << "card " << index;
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

  // "-Tag" is an animation's finish.
  std::string TakeEvents() {
    return fmt::format("{}", fmt::join(std::exchange(m_events, {}), ", "));
  }

  Ref<SolitaireTableCanvas> m_table;
  std::unique_ptr<Round> m_round;

 private:
  std::vector<std::string> m_events;
};

}  // namespace CardGame::Solitaire
