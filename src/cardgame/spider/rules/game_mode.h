#pragma once

namespace CardGame::Spider {

// The numbers are stored in save records.
enum class GameMode { OneSuit, TwoSuit, ThreeSuit, FourSuit };

inline constexpr int kGameModeCount = 4;
// Every mode is played with two packs.
inline constexpr int kCardCount = 104;

constexpr int SuitCount(GameMode gameMode) { return static_cast<int>(gameMode) + 1; }

}  // namespace CardGame::Spider
