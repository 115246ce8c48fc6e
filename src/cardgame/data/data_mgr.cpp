/*
 * Answers which theme the table uses and which built-in deals there are. The deal lists are read
 * when the singleton is set up, while the themes wait in one component that is made at the first
 * request and then shared by the getters. A chosen theme is stored as a bare index and checked
 * only when it is read, so it may be set before the themes exist.
 */
#include "cardgame/data/data_mgr.h"

#include "cardgame/data/res_mgr.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace CardGame {
namespace {

template <class T>
bool Has(const std::vector<T>& themes, int index) {
  return index >= 0 && index < std::ssize(themes);
}

template <class T>
const T& ThemeOrFirst(const std::vector<T>& themes, int index) {
  // The result is a reference, so the blank must outlive the call; there is one for each theme
  // type.
  static const T kBlank{};
  if (themes.empty()) return kBlank;
  // With 3 themes, index 1 gives the second, while -1 and 3 both give the first.
  return themes[Has(themes, index) ? index : 0];
}

template <class T>
int IndexOf(const std::vector<T>& themes, std::string_view id) {
  // If two themes share an id, the first one is found.
  const auto found = std::ranges::find(themes, id, &Theme::id);
  return found == themes.end() ? -1 : static_cast<int>(found - themes.begin());
}

DataMgr::BuiltinRounds LoadSeedList(const SeedListName& name) {
  const auto text = ResMgr::S().LoadAsset<std::string>(name.bundle, name.asset);
  return ParseSeedList(text.value_or(""), name.Path());
}

}  // namespace

const CardGameDefines& DataMgr::cardGameDefines() {
  if (!m_defines) PreloadDefines();
  return *m_defines;
}

void DataMgr::PreloadDefines() {
  engine::Object& root = engine::Scene::Root();
  const engine::Template build = engine::FindResource(CardGameDefines::kResourceName);
  // Without a registered template an empty object takes its place, and the component added below
  // has no themes, so the getters return blank ones.
  engine::Object& holder =
      build ? engine::Instantiate(build, root) : root.AddChild(CardGameDefines::kResourceName);
  engine::Scene::KeepAcrossLoads(holder);
  m_defines = holder.Get<CardGameDefines>();
  if (!m_defines) m_defines = holder.Add<CardGameDefines>();
}

void DataMgr::PreloadSpiderDatas() {
  for (int mode = 0; mode < Spider::kGameModeCount; ++mode) {
    for (int difficulty = 0; difficulty < kListedDifficulties; ++difficulty) {
      // The enum values double as array indexes here and in GetBuiltinSpiderRounds, so both enums
      // must count up from 0.
      m_SpiderRounds[mode][difficulty] = LoadSeedList(SeedListName::Of(
          static_cast<Spider::GameMode>(mode), static_cast<Difficulty>(difficulty)));
    }
  }
  m_SpiderNewPlayerRounds = LoadSeedList(SeedListName::NewPlayer());
}

const CardFaceTheme& DataMgr::GetUsingCardFaceTheme(int cardIndex) {
  return ThemeOrFirst(cardGameDefines().cardFaces, m_cardFaceThemeIndexes.at(cardIndex));
}

const CardBackTheme& DataMgr::GetUsingCardBackTheme() {
  return ThemeOrFirst(cardGameDefines().cardBacks, m_cardBackThemeIndex);
}

const TableTheme& DataMgr::GetUsingTableTheme() {
  return ThemeOrFirst(cardGameDefines().tableThemes, m_tableThemeIndex);
}

const EffectTheme& DataMgr::GetUsingEffectTheme() {
  return ThemeOrFirst(cardGameDefines().effectThemes, m_effectThemeIndex);
}

const AnimationTheme& DataMgr::GetUsingAnimationTheme() {
  const auto& themes = cardGameDefines().winAnimationThemes;
  const auto& allowed = m_animationThemeIndexes;
  // A valid specified index wins, and it starts at 0, so a draw needs it set out of range first.
  // With -1 specified and {2, 4} allowed, the draw gives position 0 or 1, hence theme 2 or 4.
  if (Has(themes, m_specifiedAnimationIndex) || allowed.empty()) {
    return ThemeOrFirst(themes, m_specifiedAnimationIndex);
  }
  const int drawn = engine::Random::Shared().Range(0, static_cast<int>(allowed.size()));
  return ThemeOrFirst(themes, allowed[drawn]);
}

int DataMgr::GetIndexOfThemeItemId(Theme::Type type, std::string_view id) {
  const CardGameDefines& defines = cardGameDefines();
  switch (type) {
    case Theme::Type::CardFace:
      return IndexOf(defines.cardFaces, id);
    case Theme::Type::CardBack:
      return IndexOf(defines.cardBacks, id);
    case Theme::Type::TableBg:
      return IndexOf(defines.tableThemes, id);
    case Theme::Type::TableEffect:
      return IndexOf(defines.effectThemes, id);
    case Theme::Type::WinAnimation:
      return IndexOf(defines.winAnimationThemes, id);
  }
  // Reached only by a value that is not one of the enumerators.
  return -1;
}

const DataMgr::BuiltinRounds& DataMgr::GetBuiltinSpiderRounds(Difficulty difficulty,
                                                              Spider::GameMode gameMode) const {
  return m_SpiderRounds.at(static_cast<size_t>(gameMode)).at(static_cast<size_t>(difficulty));
}

}  // namespace CardGame
