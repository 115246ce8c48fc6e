#pragma once

#include <fmt/format.h>

#include <numeric>

#include "cardgame/data/data_mgr.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/themes/card_game_resources.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"

namespace CardGame::Spider {

// The Spider table alone in a scene, played through the real hit test. It notes every event.
class SpiderTableTest : public EngineTest {
 protected:
  // By cardID, the bottom card first. Run n has the IDs 13n (the Ace) to 13n + 12 (the King).
  using Ids = std::vector<int>;

  static constexpr int kFaceDown = 1000;  // Added to an ID.

  SpiderTableTest() { BuildTable(); }

  void BuildTable() {
    sandbox::Install();
    RegisterCardGameResources();
    DataMgr::S().defaultResources = MakeDefaultResources();
    m_table = Instantiate(BuildSpiderTable, Scene::Root()).Get<SpiderTableCanvas>();

    const auto note = [this](std::string text) { m_events.push_back(std::move(text)); };
    m_table->moveCallback.Add(&m_owner, [=] { note("moved"); });
    m_table->invalidOperationCallback.Add(&m_owner, [=] { note("invalid"); });
    m_table->hintStopCallback.Add(&m_owner, [=] { note("hints over"); });
    m_table->hintStepCallback.Add(&m_owner, [=](int index, int count, UserSolutionType) {
      note(fmt::format("hint {}/{}", index, count));
    });
    m_table->animationStartCallback.Add(&m_owner, [=](const std::string& tag) { note("+" + tag); });
    m_table->animationFinishedCallback.Add(&m_owner,
                                           [=](const std::string& tag) { note("-" + tag); });
    RunFrames();
  }

  void Bind(int seed, GameMode mode) {
    m_round = std::make_unique<Round>();
    m_round->InitByDatas(DealOfSeed(seed, kCardCount), mode);
    m_table->SetGameRound(m_round.get());
  }

  void Resume() {
    m_table->ShowGame(false);
    Wait(0.25f);
  }

  void ShowDeal(int seed, GameMode mode = GameMode::OneSuit) {
    Bind(seed, mode);
    Resume();
    TakeEvents();
  }

  static Ids Falling(int from, int to) {
    Ids ids(from - to + 1);
    std::iota(ids.rbegin(), ids.rend(), to);
    return ids;
  }

  // The cards that are not named must make whole runs; they go to the foundations.
  void ShowPosition(const std::vector<Ids>& tableau, const Ids& stock = {},
                    GameMode mode = GameMode::OneSuit) {
    Bind(0, mode);
    Table& table = m_round->table();
    table.ClearPiles();
    for (Card& card : table.cards) card.pile = nullptr;
    const auto place = [&](Pile& pile, int id, bool faceUp) {
      pile.PlaceCard(table.cards.at(id));
      pile.Top()->faceUp = pile.Top()->beCanTouch = faceUp;
    };
    for (size_t i = 0; i < stock.size(); ++i) {
      place(table.hand.piles.rbegin()[i / Tableau::kPileCount], stock[i], false);
    }
    for (size_t i = 0; i < tableau.size(); ++i) {
      Pile& pile = table.tableau.piles[i];
      for (const int id : tableau[i]) place(pile, id % kFaceDown, id < kFaceDown);
      const int covered = pile.Count() - RunLength(pile, pile.Count());
      for (int k = 0; k < covered; ++k) pile.cards[k]->beCanTouch = false;
    }
    for (int collected = 0; const Card& card : table.cards) {
      if (!card.pile)
        place(table.collection.piles[collected++ / Card::kValueCount], card.cardID, true);
    }
    m_round->RefreshStatus(false);
    Resume();
    TakeEvents();
  }

  Object& View(int cardID) const { return m_table->GetCardUI(cardID).object(); }
  int PileOf(int cardID) const { return m_round->table().cards[cardID].pile->index(); }
  Object& PileBase(int index) const { return m_table->m_goTableauPiles[index]->pileBaseUI(); }
  float Dimming() const { return m_table->m_imageNLFakeMaskLight->Alpha(); }

  // The strip of a card that still shows when others lie on it.
  static Vec2 Strip(const Object& card) {
    const Rect rect = card.ScreenRect();
    return {rect.Center().x, rect.Max().y - 3};
  }
  void TapCard(int cardID) { TapAt(Strip(View(cardID))); }
  void TapStock() { Tap(m_table->m_goHandPile.back()->object()); }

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
  void DragCard(int cardID, int toPile) { Drag(Strip(View(cardID)), Strip(PileBase(toPile))); }

  void Settle() {
    for (int frame = 0; frame < 3600 && m_table->IsAnimating(); ++frame) RunFrames();
    ASSERT_FALSE(m_table->IsAnimating());
  }

  // A reload puts the views where the model says, so it must find nothing to change.
  void ExpectViewsMatchModel() {
    std::vector<std::pair<CardUI::CardUIStatus, bool>> seen;
    for (const auto& card : m_table->realCardUIs())
      seen.emplace_back(card->GetCurrentUIStatus(), card->movable());
    m_table->Reload();
    for (int id = 0; id < kCardCount; ++id) {
      const auto& [status, movable] = seen[id];
      const auto right = m_table->GetCardUI(id).GetCurrentUIStatus();
      ASSERT_EQ(status.parent, right.parent) << "card " << id;
      ASSERT_EQ(status.order, right.order) << "card " << id;
      ASSERT_LT(Distance(status.worldPosition, right.worldPosition), 1e-3) << "card " << id;
      ASSERT_EQ(status.worldRotation, Angles{}) << "card " << id;
      ASSERT_EQ(status.faceUp, m_round->table().cards[id].faceUp) << "card " << id;
      ASSERT_EQ(status.alphaDisable, right.alphaDisable) << "card " << id;
      ASSERT_EQ(movable, m_table->GetCardUI(id).movable()) << "card " << id;
    }
  }

  // "+Tag" is an animation's start and "-Tag" its finish.
  std::string TakeEvents() {
    return fmt::format("{}", fmt::join(std::exchange(m_events, {}), ", "));
  }

  Ref<SpiderTableCanvas> m_table;
  std::unique_ptr<Round> m_round;

 private:
  std::vector<std::string> m_events;
};

}  // namespace CardGame::Spider
