/*
 * Shows the button for more games once the player has enough wins, and runs its taps. Start
 * decides whether the button and its coin hint show; OnClick pays on the first visit of a day and
 * then opens the list. The flag in AdInfo links the two, as it hides the hint and stops a second
 * payment.
 */
#include "game/menus/button_more.h"

#include "framework/sound/sfx_mgr.h"
#include "framework/timer/timer.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/sdk/zv_cb.h"
#include "platform/share/more_game_page.h"
#include "profile/player.h"
#include "ui/dialogs/control_block.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kCoinsFlySeconds = 0.8f;

void OpenList() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  MoreGamePage::Show();
}

}  // namespace

void ButtonMore::Awake() { object().Get<Button>()->onClick.Add(this, &ButtonMore::OnClick); }

void ButtonMore::Start() {
  const int limit = DataMgr::S().s3Config().GetMoreGameEntranceLevelLimit();
  // A negative limit hides the button. With a limit of 5 it takes a dailyWinCount of 5 or more.
  const bool shown =
      limit >= 0 && DataMgr::S().player().dailyWinCount() >= limit && ZVCB::HasMoreGames(true);
  object().SetActive(shown);
  if (shown) m_goMoreGameAddCoinHint->SetActive(!DataMgr::S().adInfo().todayOpenedMoreGame());
}

void ButtonMore::OnClick() {
  AdInfo& adInfo = DataMgr::S().adInfo();
  if (adInfo.todayOpenedMoreGame()) return OpenList();

  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + kDailyVisitCoins);
  UIMgr::S().AddCoins(kDailyVisitCoins, {}, {}, true);
  // Set before the wait, so a later tap goes straight to the list.
  adInfo.SetTodayOpenedMoreGame(true);
  m_goMoreGameAddCoinHint->SetActive(false);
  ControlBlock::Show();
  // Owned by the timer, not the menu: the block must lift even if the menu has gone meanwhile.
  Korva::Timer& timer = *Korva::Timer::S();
  timer.Post2Scale(
      &timer,
      [] {
        // Pairs with the Show above; the list opens once the block is lifted.
        ControlBlock::Hide();
        OpenList();
      },
      kCoinsFlySeconds);
}
