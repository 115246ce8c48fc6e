#pragma once

#include "engine/core/named_enum.h"

// A place in the game where an ad may show. The numbers key the tables of "datas/ad".
NAMED_ENUM(AdId, GameBanner = 1, WinInterstitial = 6, GiveUpInterstitial = 8,
           LuckySpinInterstitial = 9, PauseInterstitial = 23, PauseVideo = 25, CoinShopVideo = 26,
           DailyGoalVideo = 28, DailySignVideo = 29, VideoSubstitute = 32, ShuffleVideo = 34,
           MagicWandVideo = 35, HomeWatchVideo = 37, HomeSpinVideo = 38, GameWatchVideo = 39,
           GameSpinVideo = 40, ResultVideo = 41, ResultHighValueVideo = 42, HomeFlipCard = 43,
           GameFlipCard = 44, CrossPromotion = 45);

// The answer of a decision, and the kind of a fill entry. CoolDownTime is any reason not to show
// now; None means that a show is allowed but nothing fills.
NAMED_ENUM(AdType, CoolDownTime = -1, None, Banner, Interstitial, RewardedVideo, BBanner, Native,
           CrossPromotion);

// Bits, handed to the SDK as a mask.
enum class AdGrade { Default = 0, Hight = 1, Middle = 2, Low = 4 };
