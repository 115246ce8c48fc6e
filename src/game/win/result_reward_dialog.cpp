/*
 * Runs the chest that multiplies a win's coins, from opening to the callback. Start hides the
 * buttons and sets the chest going; OnChestOpened then offers the video or a way out. A rewarded
 * video credits the extra coins at once in OnVideoResult, so Claim has just the flight of coins
 * left to show. Both ways out end in CloseAndCallBack.
 */
#include "game/win/result_reward_dialog.h"

#include "ads/ad_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "game/win/win_offers.h"
#include "platform/records/ad_info.h"
#include "platform/records/ta_data.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kOpenSoundDelay = 0.1f;
constexpr float kTitleDelay = 1.5f;
constexpr float kTitleSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

std::string Highlighted(int multiple, int size) {
  return "<color=#FAFA7B><size=" + std::to_string(size) + ">x" + std::to_string(multiple) +
         "</size></color> ";
}

}  // namespace

// The lambda holds the callback by reference, so OpenDialog must run it before Show returns.
void ResultRewardDialog::Show(Action closeCallback) {
  OpenDialog<ResultRewardDialog>(UIDialogName::ResultRewardDialog, [&](ResultRewardDialog& dialog) {
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

void ResultRewardDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::x7_reward));
  DataMgr::S().adInfo().SetCountTimesOfResultBox(0);
  m_resultChest->SetData(GameDefines::S()->kWinCoins, kMultiples,
                         Guard([this] { OnChestOpened(); }),
                         [] { SFXMgr::S().Effect(EffectSound::KnockSeal); });

  for (const Ref<Button>& button :
       {m_buttonWatch, m_buttonClose, m_buttonClaim, m_buttonRemoveAds}) {
    button->object().SetActive(false);
  }
  m_textHint->object().SetActive(false);
  m_goTitle->SetScale(0);
  m_textTitle->SetText(Highlighted(kMultiples, 64) + Loc::Get("Rewards"));
  m_textHint->SetText(Loc::Format("ResultMultipleRewardsInfo", Highlighted(kMultiples, 52)));

  m_buttonWatch->onClick.Add(this, &ResultRewardDialog::OnClickWatch);
  m_buttonClaim->onClick.Add(this, &ResultRewardDialog::OnClickClaim);
  m_buttonClose->onClick.Add(this, &ResultRewardDialog::OnClickClose);

  After(kOpenSoundDelay, [] { SFXMgr::S().Effect(EffectSound::OpenResultChest); });
  After(kTitleDelay, [this] { tween::Scale(*m_goTitle, 1, kTitleSeconds).SetEase(Ease::OutBack); });
}

// The ad manager outlives the dialog and must not report a video to a destroyed object.
void ResultRewardDialog::OnDestroy() {
  ADMgr::S().RemoveRewardVideoListener(AdId::ResultHighValueVideo);
}

void ResultRewardDialog::OnChestOpened() {
  m_buttonWatch->object().SetActive(true);
  m_buttonClose->object().SetActive(true);
  m_goTitle->SetActive(true);
  m_textHint->object().SetActive(true);
}

void ResultRewardDialog::OnClickWatch() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (ADMgr::S().ShowVideoAD(AdId::ResultHighValueVideo, true)) {
    ADMgr::S().AddRewardVideoListener(AdId::ResultHighValueVideo, this,
                                      &ResultRewardDialog::OnVideoResult);
  }
}

void ResultRewardDialog::OnVideoResult(bool result, AdType) {
  // A failed video leaves the buttons as they are for another try; the flag keeps a repeated
  // report from paying twice.
  if (!result || m_bWatchVideoSuccess) return;
  m_bWatchVideoSuccess = true;
  m_buttonWatch->object().SetActive(false);
  m_buttonClose->object().SetActive(false);
  // It asks for the video, which has paid.
  m_textHint->object().SetActive(false);
  m_buttonClaim->object().SetActive(true);
  m_buttonRemoveAds->object().SetActive(win_offers::MayOfferRemoveAds());

  // The win itself covers one of the seven shares, so six are paid here: if a win gave 25, this
  // adds 150 for 175 in all.
  const int coins = GameDefines::S()->kWinCoins * (kMultiples - 1);
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + coins);
  // Also noted as not yet shown, so that the flight in OnClickClaim includes them.
  player.SetUndisplayedCoins(player.undisplayedCoins() + coins);
}

void ResultRewardDialog::OnClickClaim() {
  // Locked at once, since a second tap during the flight would start another one.
  m_buttonClaim->SetInteractable(false);
  tween::Scale(m_buttonClaim->object(), 0, kShrinkSeconds);
  tween::Scale(m_buttonRemoveAds->object(), 0, kShrinkSeconds);
  UIMgr::S().AddCoins(DataMgr::S().player().undisplayedCoins(), m_trCoinPos->WorldPosition(),
                      Guard([this] { CloseAndCallBack(); }), false);
}

// The win's coins stay unflown; whoever called clears them.
void ResultRewardDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  CloseAndCallBack();
}

void ResultRewardDialog::CloseAndCallBack() {
  CancelCalls();
  // Taken out of the member first, because the dialog may be gone once it is closed; the callback
  // then runs with the dialog already closed and can open another.
  Action callback = std::move(m_closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultRewardDialog);
  if (callback) callback();
}
