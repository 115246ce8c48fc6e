/*
 * Declares a separate enum for each kind of UI element, so that the type of a name decides which
 * GameDefines lookup and which UIMgr methods it fits. The same spelling may occur in several enums
 * and then stands for separate entries.
 */
#pragma once

#include "engine/core/named_enum.h"

// Every screen element is opened by one of these names, and its root object is called NameOf(name).

NAMED_ENUM(UIPageName, HomePage, GamePage);

// The spelling matters beyond the code, as it becomes the root object's name: MedalRoomDailog must
// be looked up exactly so.
NAMED_ENUM(UIDialogName, FlipCardDialog, IAPBundleDialog, DailyGoalDialog, DailyGoalRewardDialog,
           RateDialog, StatisticsDialog, GameRuleDialog, ScoreRuleDialog, LanguagesDialog,
           FBRecoverSelectDialog, NameDialog, SpecialWinDialog, ResultDialog, LevelUpDialog,
           GameOverDialog, StarFlyToBoxDialog, StarChestWarningDialog, StarChestClaimingDialog,
           CommonAlert, FBRecoverConfirmDialog, DeviceRecoverSelectDialog,
           DeviceRecoverConfirmDialog, DailySignDialog, CoinShopDialog, FBMessengerInviteDialog,
           RetainLuckySpinDialog, InGameSpinDialog, RetainChestDialog, LoadingIndicator,
           NewUpdateDialog, UpdateBonusDialog, NewModeDialog, BackDialog, ResultRewardDialog,
           TestDialog, TextDialog, GuideDialog, MedalRoomDailog, InGameModeDialog,
           FullScreenLuckySpinDialog, AutoMarkDialog, GameModeDialog, InGameDailyChallengeDialog,
           MedalRoomDailogV2, DailyChallengeDateDialog, PauseDialog, SettingDialog, TrophyDialog,
           MagicWandDialog, ShuffleDialog, BagDialog, StarChest, BagCardFaceDialog, DailyChallenge,
           CoinShopDialogNoIAP, AutoCompleteNotification, GameOverNotification,
           CardFaceNewCardCommingDialog, BestScoreDialog, WinRewardDialog, InGameBagDialog,
           InGameSettingDialog, MoreGameDialog, HomeDialog, GuideSuitDialog, EncourageDialog,
           StarChestDirectionDialog);

// AutoCompleteNotification and GameOverNotification are dialog names too; opening one here leaves
// the dialog of that name unopened.
NAMED_ENUM(UINotificationName, DailyChallengeDateNotification, AutoCompleteNotification,
           GameOverNotification, DailyGoalNotification);

NAMED_ENUM(UIEffectName, TokensFlyEffect, NotificationEffect, NotificationBgEffect, MagicWandEffect,
           GuideEffect);

// UIMgr counts openings for these, unlike for the dialogs that share a name with them.
NAMED_ENUM(UIGlobalControlName, ControlBlock, ADBreak, DeviceRecoverSelectDialog,
           DeviceRecoverConfirmDialog, PausePanel, PauseIOSPanel, SceneTransition, PausePanelV2);

// For these UIMgr hands out the template, and the caller builds and places the object.
NAMED_ENUM(UIComponentName, StarChest, MoreGameCell, InGameTopBar, LifeBar);
