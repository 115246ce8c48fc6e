/*
 * Listens to the clips that the audio system plays while cards are tapped on the real table, and
 * compares their names in order. The fixture registers the game's sounds, adds an audio source and
 * reports sound as switched on. Each move is left to settle before the next, so the list follows
 * the order of the taps.
 */
#include "cardgame/klondike/view/solitaire_table_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/sound/sound_tables.h"

namespace CardGame::Solitaire {
namespace {

using namespace play;

// The table with the game's sounds, switched on, and an ear for them.
class SolitaireSoundTest : public SolitaireTableTest {
 protected:
  // Answers for the player's settings: sound is on, and the remaining calls are given neutral
  // replies.
  struct Player : Owner, CommonDataMgrDelegate {
    bool GetIsOpenSound() override { return true; }
    void SetAverageFps(float) override {}
    int GetTotalPlayCount() override { return 0; }
    int GetTotalWinCount() override { return 0; }
    int GetTodayWatchVideoCount() override { return 0; }
    void SetTodayWatchVideoCount(int) override {}
  };

  SolitaireSoundTest() {
    CommonDataMgr::S().theDelegate = m_player;
    RegisterSounds(Scene::Root().AddChild("GameDefines").Add<GameDefines>());
    engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer).Add<engine::AudioSource>();
    engine::Audio::OnPlay().Add(&m_owner, [this](const auto& clip) {
      // Keeps the part after the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
      // to 0, so the whole name stays.
      const std::string name = clip.name();
      m_heard.push_back(name.substr(name.rfind('/') + 1));
    });
  }

  Player m_player;
  std::vector<std::string> m_heard;
};

TEST_F(SolitaireSoundTest, FoundationMovesInARowPlayTheCollectionSoundsInTurn) {
  // Eleven spades go up one after another; then a move in the tableau, and one more Ace.
  std::vector<int> spades;
  // The King lies at the bottom and the Two on top, so each tap uncovers the next rank that the
  // foundation needs.
  for (int rank = 13; rank >= 2; --rank) spades.push_back(S(rank));
  ShowLayout(
      {.tableau = {spades, {H(1)}}, .stock = {D(5)}, .waste = {H(12)}, .foundations = {{S(1)}}});
  // Forgets whatever sounded during the opening.
  m_heard.clear();
  for (int rank = 2; rank <= 12; ++rank) {
    TapCard(S(rank));
    Settle();
  }
  TapCard(H(12));
  Settle();
  TapCard(H(1));
  Settle();
  // Ten collection sounds cover eleven foundation moves, so the eleventh starts again at the
  // first. The Queen moving onto the King of spades breaks the row, and the Ace after it therefore
  // plays the first sound, not the second.
  EXPECT_THAT(m_heard, testing::ElementsAre(
                           "collection_comb1", "collection_comb2", "collection_comb3",
                           "collection_comb4", "collection_comb5", "collection_comb6",
                           "collection_comb7", "collection_comb8", "collection_comb9",
                           "collection_comb10", "collection_comb1", "move", "collection_comb1"));
}

}  // namespace
}  // namespace CardGame::Solitaire
