/*
 * Replays packed moves in the game's own Round, so a solution is tested by the game's rules and
 * not by the solver's.
 */
#include "seeds/replay.h"

#include <algorithm>

namespace seeds {
namespace {

using CardGame::Pile;
using CardGame::Spider::Round;

bool Drag(Round& round, Move move) {
  const auto& piles = round.table().tableau.piles;
  const Pile& source = piles.at(move.from);
  if (move.count > source.Count()) return false;
  // The dragged run starts `count` cards from the end; the drop wanted is the one whose first
  // transfer leads to the target pile.
  for (const auto& drop : round.OnDrag(*source.GetCardAtIndex(source.Count() - move.count))) {
    if (drop->FirstTransfer()->to() == &piles.at(move.to)) return round.OnDragEnd(drop) != nullptr;
  }
  return false;
}

}  // namespace

bool PlayMove(Round& round, Move move) {
  const bool played = move.IsDeal() ? round.OnPileClick() != nullptr : Drag(round, move);
  if (played) round.CheckCollect();
  return played;
}

bool IsCleanWin(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                const Moves& moves) {
  Round round;
  round.InitByDatas(deal, gameMode);
  // Stops at the first refused move.
  return std::ranges::all_of(moves, [&](Move move) { return PlayMove(round, move); }) &&
         round.status() == Round::Status::Win && !round.isDie();
}

}  // namespace seeds
