/*
 * Checks how Theme turns stored preferences into owned, selected and partly unlocked items, and
 * what it writes back. The usual path is to store a raw value, call Reloaded() for a new record
 * that parses it, and compare both the items and the stored text. The fixture's m_refreshes
 * collects the argument of each RefreshTheme event, which tells a real change from a call that did
 * nothing. Coins come from the player record, so tests that buy set them first. The last test
 * carries a selection on to the card table's own themes.
 */
#include "cardgame/spider/rules/table.h"
#include "framework/defines/game_defines.h"
#include "framework/utils.h"
#include "store_fixture.h"

namespace {

using Status = ThemeItem::ItemStatus;
using Type = ThemeItem::ItemType;

// An item cut down to what the ownership list stores, so that whole lists can be compared at once.
struct Entry {
  int position;
  Status status;
  bool operator==(const Entry&) const = default;
};

// Keeps the order of the list, so a comparison also checks the sorting: owned items in stored
// order, then the Locked ones by position.
template <class T>
std::vector<Entry> EntriesOf(const std::vector<T>& items) {
  std::vector<Entry> entries;
  for (const T& item : items) entries.push_back({item.cardGameThemeIndex, item.status});
  return entries;
}

class ThemeTest : public StoreFixture {};

TEST_F(ThemeTest, AnOwnershipListLoadsWhatIsSoundAndSkipsTheRest) {
  constexpr Status L = Status::Locked, N = Status::Normal, S = Status::Selected,
                   A = Status::NewAvailable;
  struct Case {
    std::string stored;
    std::vector<Entry> expected;  // Of the eight backgrounds.
  };
  // A stored entry is position-status, with 1 for Normal, 2 for Selected and 3 for NewAvailable.
  // In "2-1;0-2", background 2 is owned and 0 is in use, so they lead the list in that order. Of
  // the long malformed text only "0-2" and "1-3" survive: the later "0-1" repeats a position
  // already read, and the first entry for a position wins.
  const Case cases[] = {
      {"", {{0, S}, {1, L}, {2, L}, {3, L}, {4, L}, {5, L}, {6, L}, {7, L}}},
      {"2-1;0-2", {{2, N}, {0, S}, {1, L}, {3, L}, {4, L}, {5, L}, {6, L}, {7, L}}},
      // Malformed, out of the catalog, locked, repeated, unknown status: all skipped.
      {"x;9-1;-1-2;3-0;0-2;0-1;4-7;1-3;2",
       {{0, S}, {1, A}, {2, L}, {3, L}, {4, L}, {5, L}, {6, L}, {7, L}}},
      // None selected: the first owned one is; two selected: the first stays.
      {"5-1;6-3", {{5, S}, {6, A}, {0, L}, {1, L}, {2, L}, {3, L}, {4, L}, {7, L}}},
      {"5-2;6-2", {{5, S}, {6, N}, {0, L}, {1, L}, {2, L}, {3, L}, {4, L}, {7, L}}},
      {"garbage", {{0, S}, {1, L}, {2, L}, {3, L}, {4, L}, {5, L}, {6, L}, {7, L}}},
  };
  for (const Case& test : cases) {
    PlayerPrefsMgr::SetString("Theme_Background", test.stored, true);
    EXPECT_EQ(EntriesOf(Reloaded().GetAllBackgrounds()), test.expected) << test.stored;
  }
}

TEST_F(ThemeTest, AFirstRunOwnsTheFirstOfEachKindAndWritesNothing) {
  Theme& themes = Themes();
  EXPECT_EQ(themes.GetSelectedBackground()->cardGameThemeIndex, 0);
  EXPECT_EQ(themes.GetSelectedCardFace()->cardGameThemeIndex, 0);
  EXPECT_EQ(themes.GetSelectedWinAnimations().size(), 1u);
  // Background 1 is still Locked on a first run, so this selection must neither store anything nor
  // announce a change. The getters above have already loaded the defaults, which shows that
  // loading does not write either.
  themes.SetSelectedBackground(&themes.GetAllBackgrounds()[1]);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("Theme_Background"));
  EXPECT_TRUE(m_refreshes.empty());
}

TEST_F(ThemeTest, SelectingANewItemUsesItAndSavesOnlyTheOwnedFront) {
  PlayerPrefsMgr::SetString("Theme_Effect", "0-2;3-3", true);
  Theme& themes = Reloaded();
  EXPECT_TRUE(themes.GetEffectHasNew());
  EXPECT_TRUE(themes.GetThemeHasNewV());
  // Owned items come first, so index 1 is the effect at position 3, which is new. Selecting it
  // turns "0-2;3-3" into "0-1;3-2": the old choice drops to Normal, and the new one loses its new
  // mark.
  themes.SetSelectedEffect(&themes.GetAllEffects()[1]);
  EXPECT_EQ(Stored("Theme_Effect"), "0-1;3-2");
  EXPECT_EQ(m_refreshes, std::vector{static_cast<int>(Type::Effect)});
  EXPECT_FALSE(themes.GetEffectHasNew());
  // Selecting what is in use, or what is locked, changes nothing.
  themes.SetSelectedEffect(&themes.GetAllEffects()[1]);
  // Index 2 is the first item after the two owned ones and is therefore Locked.
  themes.SetSelectedEffect(&themes.GetAllEffects()[2]);
  EXPECT_EQ(m_refreshes.size(), 1u);
  EXPECT_EQ(Stored("Theme_Effect"), "0-1;3-2");
}

TEST_F(ThemeTest, StarChestRewardsFollowTheSequenceAndThenWhatIsLeft) {
  Theme& themes = Themes();
  std::vector<Type> won;
  // The steps go round background, effect, card back. Eleven steps hold backgrounds at 0, 3, 6 and
  // 9, which is why four new ones, positions 1 to 4, stand in the stored list below.
  for (int i = 0; i < 11; ++i) won.push_back(themes.GeneratorNewBagItem()->itemType());
  const Type B = Type::Background, E = Type::Effect, C = Type::CardBack;
  EXPECT_EQ(won, (std::vector{B, E, C, B, E, C, B, E, C, B, E}));
  EXPECT_EQ(StoredInt("Theme_randomBagItemIndex"), 11);
  EXPECT_EQ(Stored("Theme_Background"), "0-2;1-3;2-3;3-3;4-3");
  // A won item is announced with -1, not with the number of its own type.
  EXPECT_EQ(m_refreshes, std::vector<int>(11, -1));

  // Everything but card backs won: a background step still gives a card back.
  PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-1;2-1;3-1;4-1;5-1;6-1;7-1", true);
  PlayerPrefsMgr::SetString("Theme_Effect", "0-2;1-1;2-1;3-1;4-1;5-1", true);
  // Step 3 asks for a background again, but all eight are owned and so are all the effects. The
  // card back given instead still moves the index on to 4.
  PlayerPrefsMgr::SetInt("Theme_randomBagItemIndex", 3, true);
  EXPECT_EQ(Reloaded().GeneratorNewBagItem()->itemType(), C);
  EXPECT_EQ(StoredInt("Theme_randomBagItemIndex"), 4);

  PlayerPrefsMgr::SetString("Theme_CardBack", "0-2;1-1;2-1;3-1;4-1;5-1;6-1;7-1", true);
  // With nothing left to win the result is null, and the index stays at 4, so callers have to be
  // ready for no item.
  EXPECT_EQ(Reloaded().GeneratorNewBagItem(), nullptr);
  EXPECT_EQ(StoredInt("Theme_randomBagItemIndex"), 4);
}

TEST_F(ThemeTest, ABoughtWinAnimationIsForcedUntilItIsDeselected) {
  Theme& themes = Themes();
  auto& wins = themes.GetAllWinAnimations();
  ASSERT_EQ(wins[3].price, 300);
  // One coin short of the price of 300: the call returns false, takes no coins and announces
  // nothing.
  ThePlayer().SetCoins(299);
  EXPECT_FALSE(themes.SetSelectedWinAnimation(&wins[3]));
  EXPECT_EQ(ThePlayer().coins(), 299);
  EXPECT_TRUE(m_refreshes.empty());

  ThePlayer().SetCoins(350);
  // Selecting a Locked animation buys it, puts it in use and forces it for the next win: 350 - 300
  // leaves 50 coins.
  EXPECT_TRUE(themes.SetSelectedWinAnimation(&wins[3]));
  EXPECT_EQ(ThePlayer().coins(), 50);
  EXPECT_EQ(StoredInt("Theme_forcedWinAnimation"), 3);
  EXPECT_EQ(themes.GetSpecifiedWinAnimation(), &wins[3]);

  // Whoever hears the deselection must find the purchase no longer forced.
  int forcedWhenHeard = 0;
  Korva::EventSystem::S().Register(
      DatasChangedMessage::RefreshTheme, &m_owner,
      [&](int, const Korva::EventArgs&) { forcedWhenHeard = Themes().forcedWinAnimation(); });
  // The same call on an animation in use takes it out of use. It returns true here as well, so the
  // result does not tell which of the two happened.
  EXPECT_TRUE(themes.SetSelectedWinAnimation(&wins[3]));
  EXPECT_EQ(forcedWhenHeard, -1);
  EXPECT_EQ(StoredInt("Theme_forcedWinAnimation"), -1);

  // The last one in use stays in use.
  const size_t heard = m_refreshes.size();
  EXPECT_TRUE(themes.SetSelectedWinAnimation(&wins[0]));
  EXPECT_EQ(wins[0].status, Status::Selected);
  EXPECT_EQ(m_refreshes.size(), heard);
}

TEST_F(ThemeTest, AForcedAnimationOutsideTheOwnedListIsNone) {
  // The stored number counts only if it points at an owned animation. Otherwise the result is
  // null, and the caller has no forced animation to show.
  for (const int stored : {99, 4, -7}) {
    PlayerPrefsMgr::SetInt("Theme_forcedWinAnimation", stored, true);
    EXPECT_EQ(Reloaded().GetSpecifiedWinAnimation(), nullptr) << stored;
  }
}

TEST_F(ThemeTest, CardFacesUnlockCardByCardAndMoveOnAfterTheLast) {
  Theme& themes = Themes();
  auto& faces = themes.GetAllCardFaces();
  ThePlayer().SetCoins(1000000);
  // Only the face at the unlocking position carries a price. Face 2 shows 0 because its turn has
  // not come, not because it is free.
  EXPECT_EQ(faces[1].price, 10);
  EXPECT_EQ(faces[2].price, 0);

  int card = -1;
  // Returns true although no card was bought. The card index left at -1 is what shows that, so a
  // caller has to look at both.
  EXPECT_TRUE(themes.UnlockCardFace(&faces[2], card));
  EXPECT_EQ(card, -1);
  // The first card bought already makes the face owned and Selected, and moves face 0 back to
  // Normal. The price rises from 10 to 11 with it.
  EXPECT_TRUE(themes.UnlockCardFace(&faces[1], card));
  EXPECT_GE(card, 0);
  EXPECT_EQ(faces[1].status, Status::Selected);
  EXPECT_EQ(faces[0].status, Status::Normal);
  EXPECT_EQ(faces[1].price, 11);
  EXPECT_EQ(faces[1].unlockedNums, 1);
  EXPECT_EQ(ThePlayer().coins(), 1000000 - 10);

  std::vector<bool> seen(52, false);
  seen[card] = true;
  // The card bought above is the first, so 51 more complete the face. The `seen` list proves that
  // no card is sold twice, and so that all 52 were given out.
  for (int i = 1; i < 52; ++i) {
    ASSERT_TRUE(themes.UnlockCardFace(&faces[1], card));
    ASSERT_FALSE(seen[card]) << "card " << card << " was bought twice";
    seen[card] = true;
  }
  // The last card moves the position on to face 2, which now gets its price of 20 but stays Locked
  // until a card of it is bought.
  EXPECT_EQ(themes.unlockingCardFaceIndex(), 2);
  EXPECT_EQ(faces[1].price, 0);
  EXPECT_EQ(faces[1].unlockedNums, 52);
  EXPECT_EQ(faces[2].price, 20);
  EXPECT_EQ(faces[2].status, Status::Locked);
  EXPECT_EQ(StoredInt("Theme_UnlockingCardFaceIndex"), 2);
  EXPECT_EQ(EntriesOf(Reloaded().GetAllCardFaces())[1], (Entry{1, Status::Selected}));
}

TEST_F(ThemeTest, TheUnlockMaskKeepsCardsInTwoHalves) {
  // Returns a copy of the face, because the next call replaces the record that it came from.
  const auto loaded = [](const std::string& mask) {
    PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", mask, true);
    return Reloaded().GetAllCardFaces()[1];
  };
  // Each half holds 30 bits: the first is for cards 0 to 29, the second for cards 30 to 51. Bit 0
  // of the first is card 0, and bit 21 of the second is card 30 + 21 = 51. Two cards bought put
  // the price at 10 + 2 = 12.
  const ThemeItemCardFace ends = loaded(Utils::Int30Encode(1) + Utils::Int30Encode(1 << 21));
  EXPECT_EQ(ends.unlockedNums, 2);
  EXPECT_TRUE(ends.unlockedDetails()[0]);
  EXPECT_TRUE(ends.unlockedDetails()[51]);
  EXPECT_EQ(ends.price, 12);
  EXPECT_EQ(loaded(Utils::Int30Encode(7) + Utils::Int30Encode(0)).unlockedNums, 3);
  // Damaged: too short, foreign characters, bits past the 52nd card.
  EXPECT_EQ(loaded("abc").unlockedNums, 0);
  EXPECT_EQ(loaded("**********").unlockedNums, 0);
  // Bit 22 of the second half would be card 52, which does not exist. The whole mask is dropped
  // for it, including the valid bit for card 0.
  EXPECT_EQ(loaded(Utils::Int30Encode(1) + Utils::Int30Encode(1 << 22)).unlockedNums, 0);

  // What is bought is what is read back.
  PlayerPrefsMgr::DeleteKey("Theme_UnlockingCardFaceDetails", true);
  Theme& themes = Reloaded();
  ThePlayer().SetCoins(1000);
  int card = -1;
  for (int i = 0; i < 5; ++i) themes.UnlockCardFace(&themes.GetAllCardFaces()[1], card);
  // Copied before the reload, so that the two states compared come from different records.
  const auto bought = themes.GetAllCardFaces()[1].unlockedDetails();
  // Each half is written as five characters, whatever its value, so a full mask has ten.
  EXPECT_EQ(Stored("Theme_UnlockingCardFaceDetails").size(), 10u);
  EXPECT_EQ(Reloaded().GetAllCardFaces()[1].unlockedDetails(), bought);
}

TEST_F(ThemeTest, TheUnlockedCardIsOneThePlayerSees) {
  using CardGame::Spider::Table;
  Table table({}, CardGame::Spider::GameMode::FourSuit);
  // Cards are stacked in the order of the calls: 20 lies on top of 5 in the tableau, and 11 on top
  // of 12 in the foundation.
  const auto place = [&](CardGame::Pile& pile, int id, bool faceUp) {
    CardGame::Card& card = table.GetCard(id);
    card.faceUp = faceUp;
    pile.PlaceCard(card);
  };
  place(table.tableau.piles[0], 5, false);
  place(table.tableau.piles[0], 20, true);
  place(table.collection.piles[0], 12, true);
  place(table.collection.piles[0], 11, true);
  Theme& themes = Themes();
  themes.GetAllCardFaces();
  EXPECT_EQ(themes.ChooseCardOn(table), 11);  // The foundation's top first ...
  table.collection.piles[0].ClearCards();
  EXPECT_EQ(themes.ChooseCardOn(table), 20);  // ... then a tableau top ...
  // Index 1 is card 20, the top of the pile. With it turned down no card is in view, and either of
  // the two hidden ones is a valid answer.
  table.tableau.piles[0].GetCardAtIndex(1)->faceUp = false;
  const int hidden = themes.ChooseCardOn(table);  // ... then a hidden card.
  EXPECT_TRUE(hidden == 5 || hidden == 20) << hidden;
  table.tableau.piles[0].ClearCards();
  // With no card left on the table there is nothing to choose, and the result is -1.
  EXPECT_EQ(themes.ChooseCardOn(table), -1);
}

TEST_F(ThemeTest, TheBagPageAndTheUnlockingPositionFallBackWhenDamaged) {
  for (const int page : {-1, 5, 40}) {
    PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", page, true);
    EXPECT_EQ(Reloaded().lastThemePageIndex(), 0);
  }
  // A negative position falls back to 1, the first face that has to be bought, as face 0 is owned
  // from the start.
  PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", -3, true);
  Theme& themes = Reloaded();
  EXPECT_EQ(themes.GetAllCardFaces()[1].price, 10);
  EXPECT_EQ(themes.unlockingCardFaceIndex(), 1);
}

// The unlocking position and the ownership list must agree: the faces below the position are
// owned, the one at it is for sale (owned once a card of it is bought), the ones above are Locked.
// A damaged pair is put right at load from the list, keeping every card that was bought.
TEST_F(ThemeTest, AnUnlockingPositionIsReconciledWithTheOwnedFaces) {
  // The lowest five bits stand for cards 0 to 4, and the empty second half adds none.
  const std::string fiveCards = Utils::Int30Encode(0b11111) + Utils::Int30Encode(0);
  const std::string oneCard = Utils::Int30Encode(1) + Utils::Int30Encode(0);
  // wantedCards belongs to the face at wantedPosition, not to the stored one. For "0-2" at 2 with
  // five cards, face 1 is the first not owned, so the position becomes 1, the five cards go to
  // face 1, and the list becomes "0-2;1-1".
  const struct {
    const char* owned;
    int position;
    std::string mask;
    int wantedPosition;
    int wantedCards;
    const char* wantedOwned;
  } cases[] = {
      // Sound records stay as they are.
      {"0-2", 1, "", 1, 0, "0-2"},
      {"0-1;1-2", 1, fiveCards, 1, 5, "0-1;1-2"},
      {"0-1;1-1;2-2", 3, "", 3, 0, "0-1;1-1;2-2"},
      {"0-1;1-1;2-2", 2, oneCard, 2, 1, "0-1;1-1;2-2"},
      // Beyond the owned faces: the first face not owned is the one for sale ...
      {"0-2", 3, "", 1, 0, "0-2"},
      {"0-2", 99, "", 1, 0, "0-2"},
      // ... and the cards bought at a damaged position are that face's, which they make owned.
      {"0-1", 3, oneCard, 1, 1, "0-2;1-1"},
      {"0-2", 2, fiveCards, 1, 5, "0-2;1-1"},
      // Below the last owned face, which was therefore complete.
      {"0-1;1-1;2-2", 1, fiveCards, 3, 5, "0-1;1-1;2-2;3-1"},
      {"0-1;1-1;2-2", 1, "", 3, 0, "0-1;1-1;2-2"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", test.owned, test.position));
    PlayerPrefsMgr::SetString("Theme_CardFace", test.owned, true);
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", test.position, true);
    PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", test.mask, true);
    Theme& themes = Reloaded();
    const auto& faces = themes.GetAllCardFaces();
    ASSERT_EQ(themes.unlockingCardFaceIndex(), test.wantedPosition);
    for (const ThemeItemCardFace& face : faces) {
      const bool forSale = face.index == test.wantedPosition;
      // Faces not for sale report 52 whether they are owned or Locked, so this count says
      // something about progress only at the unlocking position. Ownership has to be read from the
      // status.
      EXPECT_EQ(face.unlockedNums, forSale ? test.wantedCards : 52) << face.index;
      EXPECT_EQ(face.price > 0, forSale) << face.index;
      // The face for sale is left out because it may be either: owned once one of its cards is
      // bought, not owned before.
      if (!forSale) {
        EXPECT_EQ(face.IsOwned(), face.index < test.wantedPosition) << face.index;
      }
    }
    // The repair is written back by the load itself, before anything is bought or selected.
    EXPECT_EQ(Stored("Theme_CardFace"), test.wantedOwned);
    EXPECT_EQ(StoredInt("Theme_UnlockingCardFaceIndex"), test.wantedPosition);
    // A second load reads the repaired values and must come to the same result, or cards would
    // shift from face to face at each start.
    EXPECT_EQ(Reloaded().GetAllCardFaces()[test.wantedPosition].unlockedNums, test.wantedCards);
  }
}

// The damaged record of the shop: a card bought for the first face not owned is kept for good.
TEST_F(ThemeTest, ACardBoughtAfterAReconciledPositionSurvivesARestart) {
  PlayerPrefsMgr::SetString("Theme_CardFace", "0-2", true);
  PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", 3, true);
  Theme& themes = Reloaded();
  ThePlayer().SetCoins(1000);
  int card = -1;
  // With only face 0 owned, the stored position 3 becomes 1, so this purchase goes to face 1.
  ASSERT_TRUE(themes.UnlockCardFace(&themes.GetAllCardFaces()[1], card));
  ASSERT_GE(card, 0);
  const auto& faces = Reloaded().GetAllCardFaces();
  EXPECT_EQ(faces[1].status, Status::Selected);
  EXPECT_EQ(faces[1].unlockedNums, 1);
  EXPECT_TRUE(faces[1].unlockedDetails()[card]);
}

// A catalog that loads short of the player's faces, or not at all, must not cost the cards bought.
TEST_F(ThemeTest, AFaceListThatLoadsShortOrEmptyKeepsTheStoredUnlockState) {
  const std::string fiveCards = Utils::Int30Encode(0b11111) + Utils::Int30Encode(0);
  // A reference into the shared game defines, so resizing it changes the catalog for each later
  // load. The full list is put back in each turn.
  auto& orders = GameDefines::S()->themeCardFaceInfo.orders;
  const std::vector<std::string> whole = orders;
  // The stored position is 2, and its face exists only when at least three entries have loaded.
  // Each of these sizes is too short for it.
  for (const size_t loaded : {size_t{0}, size_t{1}, size_t{2}}) {
    SCOPED_TRACE(loaded);
    PlayerPrefsMgr::SetString("Theme_CardFace", "0-1;1-1;2-2", true);
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", 2, true);
    PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", fiveCards, true);
    orders.resize(loaded);
    // No face may be offered for sale here, as a purchase would write over the unlock state kept
    // for the missing face. The getter runs even when the list is empty, so the load is tested in
    // that case too.
    for (const ThemeItemCardFace& face : Reloaded().GetAllCardFaces()) EXPECT_EQ(face.price, 0);
    EXPECT_EQ(Stored("Theme_UnlockingCardFaceDetails"), fiveCards);
    EXPECT_EQ(StoredInt("Theme_UnlockingCardFaceIndex"), 2);
    EXPECT_EQ(Stored("Theme_CardFace"), "0-1;1-1;2-2");
    orders = whole;
    // Once the catalog is whole again, the five cards are back on face 2, because the short load
    // left the three stored values alone.
    EXPECT_EQ(Reloaded().GetAllCardFaces()[2].unlockedNums, 5);
  }
}

TEST_F(ThemeTest, UIColoursFollowTheSelectedBackground) {
  Theme& themes = Themes();
  const auto main = [&] {
    return themes.GetUIThemeInfo()->GetColorByType(UITheme::ThemeType::Main);
  };
  // Taken as a value before the reload, since `main` reads through the record in use at this
  // point.
  const Color felt = main();
  PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-1", true);
  Theme& reloaded = Reloaded();
  reloaded.SetSelectedBackground(&reloaded.GetAllBackgrounds()[1]);
  EXPECT_NE(reloaded.GetUIThemeInfo()->GetColorByType(UITheme::ThemeType::Main), felt);
  // A theme without any colours answers with white instead of failing.
  EXPECT_EQ(UITheme::ThemeInfo{}.GetColorByType(UITheme::ThemeType::BagLock), engine::kWhite);
}

}  // namespace

#include "cardgame/data/data_mgr.h"
#include "store/themes/theme_apply.h"

namespace {

TEST_F(ThemeTest, TheTableShowsOnlyTheBoughtCardsOfAFaceBeingUnlocked) {
  PlayerPrefsMgr::SetString("Theme_CardFace", "0-1;1-2", true);
  // Bits 0 and 13 of the first half mark cards 0 and 13 as bought.
  PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails",
                            Utils::Int30Encode((1 << 0) | (1 << 13)) + Utils::Int30Encode(0), true);
  Reloaded();
  using TableKind = CardGame::Theme::Type;
  // The result lists the kinds of table theme that were applied, here the card faces alone.
  EXPECT_EQ(ApplyThemeSelection(static_cast<int>(Type::CardFace)),
            std::vector{TableKind::CardFace});
  auto& cards = CardGame::DataMgr::S();
  const auto& faces = cards.cardGameDefines().cardFaces;
  for (int card = 0; card < 52; ++card) {
    const bool bought = card == 0 || card == 13;
    // Addresses are compared, so the card must use that very catalog entry. Cards not yet bought
    // keep showing face 0, although face 1 is the one selected.
    EXPECT_EQ(&cards.GetUsingCardFaceTheme(card), &faces[bought ? 1 : 0]) << card;
  }
  // -1 is also what a won item announces, so winning something leaves the table as it is.
  EXPECT_TRUE(ApplyThemeSelection(-1).empty());
  EXPECT_EQ(ApplyThemeSelection(static_cast<int>(Type::AllThemes)),
            (std::vector{TableKind::CardFace, TableKind::TableBg, TableKind::TableEffect}));
}

}  // namespace
