/*
 * Lists the sound names, whose spelling sound_tables.cpp turns into file names, so renaming an
 * entry changes the clip it loads.
 */
#pragma once

#include "engine/core/named_enum.h"

NAMED_ENUM(BasicSound, Tap, OpenDialog, CloseDialog);

/* CollectionComb10 loads "game/collection_comb10". */
NAMED_ENUM(GameSound, DealCards, Move, Error, Hint, CollectionComb1, CollectionComb2,
           CollectionComb3, CollectionComb4, CollectionComb5, CollectionComb6, CollectionComb7,
           CollectionComb8, CollectionComb9, CollectionComb10, WinAnimation, DealCards2,
           Collection);

/* None gets no table entry; FillRCB loads "effect/fill_rcb". */
NAMED_ENUM(EffectSound, None, AddCoin, AddExp, AddDailyGoalExp, DealADCards, FlipADCard, KnockSeal,
           LevelUp, OpenStarChest, GameResult, OpenResultChest, OpenDailyGoalsChest,
           ShowDailySigned, SpinLoop, SpinStop, GetMedal, ReduceCoin, GameOver, MagicWand, FillRCB,
           Nice, Bravo);
