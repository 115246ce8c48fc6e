#pragma once

#include "engine/core/named_enum.h"

// The keys of the event system. They are told apart by number, so the ranges must not meet.

// RefreshCoins: int amount, Vec2 start, Action finished, bool showText.
// RefreshExp: int amount, Vec2 start, Action finished; or nothing, to redisplay only.
NAMED_ENUM(UICommonMessage, BEGIN = 1000, HomeSpinButtonWillAppear, HomeSpinButtonWillDisappear,
           GameSpinButtonWillAppear, GameSpinButtonWillDisappear, RefreshCoins,
           RefreshUIDailyChallenge, FlyThemeItem, ClearDeQueue, RefreshExp, RefreshSettingNewTag,
           StarChestClose, GameToolBarShow, GameToolBarHide, TopBarShow, TopBarHide,
           CloseTokensFlyEffect, END);

// UIDialogDidShow and UIDialogDidHide: the UIDialogName.
NAMED_ENUM(UIPageMessage, BEGIN = 2000, UIDialogDidShow, UIDialogDidHide, PageEnterStart,
           PageEnterEnd, PageExitStart, PageExitEnd);

// StartNewGame: the int -1.
NAMED_ENUM(GameMessage, BEGIN = 3000, StartNewGame, ResumeGame);

// RefreshTheme: the ThemeItem::ItemType that changed, or -1 when only the "new" tags did.
// RefreshSettings: the CardGame::Setting::Type that changed, or nothing for all of them.
NAMED_ENUM(DatasChangedMessage, BEGIN = 4000, RefreshName, RefreshDailyGoalsProcess, RefreshTheme,
           RefreshSettings, END);
