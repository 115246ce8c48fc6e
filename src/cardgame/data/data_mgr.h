#pragma once

#include <array>

#include "cardgame/data/card_game_defines.h"
#include "cardgame/data/setting.h"
#include "cardgame/rules/builtin_round.h"
#include "cardgame/rules/card.h"
#include "framework/singleton/singleton.h"

namespace CardGame {

// What the card table is shown and dealt with: themes, settings and the built-in deals.
class DataMgr : public Korva::TSingleton<DataMgr> {
 public:
  using BuiltinRound = CardGame::BuiltinRound;
  using BuiltinRounds = std::vector<BuiltinRound>;

  // Built from its resource when first needed.
  const CardGameDefines& cardGameDefines();
  Setting& settings() { return m_settings; }

  // An index that is out of range gives the first theme.
  const CardFaceTheme& GetUsingCardFaceTheme(int cardIndex);
  const CardBackTheme& GetUsingCardBackTheme();
  const TableTheme& GetUsingTableTheme();
  const EffectTheme& GetUsingEffectTheme();
  // The specified theme or else, drawn anew at each call, one of the allowed ones.
  const AnimationTheme& GetUsingAnimationTheme();

  void SetUsingCardFaceThemeIndex(int cardIndex, int themeIndex) {
    m_cardFaceThemeIndexes.at(cardIndex) = themeIndex;
  }
  void SetUsingCardBackThemeIndex(int themeIndex) { m_cardBackThemeIndex = themeIndex; }
  void SetUsingTableThemeIndex(int themeIndex) { m_tableThemeIndex = themeIndex; }
  void SetUsingEffectThemeIndex(int themeIndex) { m_effectThemeIndex = themeIndex; }
  void SetUsingAnimationThemeIndexes(std::vector<int> themeIndexes) {
    m_animationThemeIndexes = std::move(themeIndexes);
  }
  // -1 for none.
  void SetSpecifiedAnimationIndex(int themeIndex) { m_specifiedAnimationIndex = themeIndex; }

  // -1 when no theme of that type has the id.
  int GetIndexOfThemeItemId(Theme::Type type, std::string_view id);

  // Empty when the list is missing. Throws for a difficulty other than Easy or Standard.
  const BuiltinRounds& GetBuiltinSpiderRounds(Difficulty difficulty,
                                              Spider::GameMode gameMode) const;
  const BuiltinRounds& GetSpiderNewPlayerRounds() const { return m_SpiderNewPlayerRounds; }
  BuiltinRound GetSpiderChallangeRound(int year, int month, int day) const {
    return BuiltinRound::OfDate(year, month, day);
  }

  DefaultResources defaultResources;

 private:
  static constexpr int kListedDifficulties = 2;

  void OnSingletonInit() override { PreloadSpiderDatas(); }
  void PreloadDefines();
  void PreloadSpiderDatas();

  std::array<std::array<BuiltinRounds, kListedDifficulties>, Spider::kGameModeCount> m_SpiderRounds;
  BuiltinRounds m_SpiderNewPlayerRounds;
  engine::Ref<CardGameDefines> m_defines;
  std::array<int, Card::kFaceCount> m_cardFaceThemeIndexes{};
  int m_cardBackThemeIndex = 0;
  int m_tableThemeIndex = 0;
  int m_effectThemeIndex = 0;
  std::vector<int> m_animationThemeIndexes;
  int m_specifiedAnimationIndex = 0;
  Setting m_settings;
};

}  // namespace CardGame
