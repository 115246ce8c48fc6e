/*
 * Checks how the data manager settles on a theme, a win animation, a table picture and a list of
 * seeds. The fixture registers a small set of themes under the name of the game's definitions, and
 * the tests set choices through the shared manager and compare the ids that come back.
 */
#include "cardgame/data/data_mgr.h"

#include "support/engine_test.h"

namespace CardGame {
namespace {

template <class T>
std::vector<T> Themes(std::initializer_list<const char*> ids) {
  std::vector<T> themes;
  // Only the id is set; the other fields keep their defaults.
  for (const char* id : ids) themes.emplace_back().id = id;
  return themes;
}

class CardGameDataTest : public EngineTest {
 protected:
  // m_data is bound before this body runs, so the manager is obtained before the definitions are
  // registered.
  CardGameDataTest() {
    engine::RegisterResource(CardGameDefines::kResourceName, [](Object& parent) -> Object& {
      Object& root = parent.AddChild("defines");
      auto& defines = root.Add<CardGameDefines>();
      defines.cardFaces = Themes<CardFaceTheme>({"classic", "royal"});
      // The repeated id shows that a lookup gives the first match, 1 and not 2.
      defines.cardBacks = Themes<CardBackTheme>({"blue", "red", "red"});
      defines.tableThemes = Themes<TableTheme>({"felt", "wood"});
      defines.winAnimationThemes = Themes<AnimationTheme>({"fall", "wheel", "wave"});
      return root;
    });
  }

  DataMgr& m_data = DataMgr::S();
};

TEST_F(CardGameDataTest, ThemesAreChosenByIndexOrElseTheFirst) {
  m_data.SetUsingCardFaceThemeIndex(7, 1);
  EXPECT_EQ(m_data.GetUsingCardFaceTheme(7).id, "royal");
  EXPECT_EQ(m_data.GetUsingCardFaceTheme(8).id, "classic");
  m_data.SetUsingCardBackThemeIndex(-1);
  EXPECT_EQ(m_data.GetUsingCardBackTheme().id, "blue");
  // With two table themes, 2 is one past the end, so the first is used.
  m_data.SetUsingTableThemeIndex(2);
  EXPECT_EQ(m_data.GetUsingTableTheme().id, "felt");
  EXPECT_FALSE(m_data.GetUsingEffectTheme().resource);

  EXPECT_EQ(m_data.GetIndexOfThemeItemId(Theme::Type::CardBack, "red"), 1);
  EXPECT_EQ(m_data.GetIndexOfThemeItemId(Theme::Type::TableBg, "red"), -1);
}

TEST_F(CardGameDataTest, WinAnimationIsTheSpecifiedOneOrAnyAllowedOne) {
  using Ids = std::set<std::string>;
  // Gathers the distinct ids of 50 draws, enough for each allowed theme to turn up.
  const auto drawn = [this](int specified, std::vector<int> allowed) {
    m_data.SetSpecifiedAnimationIndex(specified);
    m_data.SetUsingAnimationThemeIndexes(std::move(allowed));
    Ids ids;
    for (int i = 0; i < 50; ++i) ids.insert(m_data.GetUsingAnimationTheme().id);
    return ids;
  };
  EXPECT_EQ(drawn(1, {2}), Ids{"wheel"});
  // Index 3 is past the three themes, so the allowed list decides.
  EXPECT_EQ(drawn(3, {1, 2}), (Ids{"wheel", "wave"}));
  EXPECT_EQ(drawn(-1, {}), Ids{"fall"});
  EXPECT_EQ(drawn(-1, {9}), Ids{"fall"});
}

TEST_F(CardGameDataTest, TablePicturesComeFromTheBundleOrTheDefaults) {
  m_data.defaultResources.areaHand = LoadSprite("tables/felt/area_hand");
  EXPECT_EQ(TableTheme::TableBg{}.areaIconHandResource().Name(), "tables/felt/area_hand");
  EXPECT_EQ(TableTheme::TableBg{"tables/wood"}.bgResource().Name(), "tables/wood/card_bg_l");
  // Neither the bundle nor the defaults set here have this picture, so the result is empty.
  EXPECT_FALSE(TableTheme::TableBg{"tables/nowhere"}.areaBgResource());
}

TEST_F(CardGameDataTest, LoadsEverySeedList) {
  std::set<int> seeds;
  const auto add = [&](const DataMgr::BuiltinRounds& rounds) {
    for (const BuiltinRound& round : rounds) seeds.insert(round.randomSeed);
  };
  add(m_data.GetSpiderNewPlayerRounds());
  for (int mode = 0; mode < Spider::kGameModeCount; ++mode) {
    add(m_data.GetBuiltinSpiderRounds(Difficulty::Easy, Spider::GameMode(mode)));
    add(m_data.GetBuiltinSpiderRounds(Difficulty::Standard, Spider::GameMode(mode)));
  }
  // A set counts a seed shared between lists once, so this asks for 2,600 different seeds.
  EXPECT_GE(seeds.size(), 200u + 8 * 300);
  EXPECT_THROW(m_data.GetBuiltinSpiderRounds(Difficulty::Hard, Spider::GameMode::OneSuit),
               std::out_of_range);
}

}  // namespace
}  // namespace CardGame
