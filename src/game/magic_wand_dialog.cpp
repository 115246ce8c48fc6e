/*
 * Offers the magic wand and reports through one callback whether it was used. Show sets the reason
 * for the offer, and Start picks what to present: the free use, a video, or coins. A rewarded
 * video or enough coins leads to ArmUse, which leaves the use button as the way on, and OnClickUse
 * then closes the dialog and answers true. Closing answers false.
 */
#include "game/magic_wand_dialog.h"

#include "ads/ad_mgr.h"
#include "features/guide/task_guide.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ad_info.h"
#include "profile/player.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

namespace {

constexpr AdId kVideo = AdId::MagicWandVideo;

AdInfo& adInfo() { return DataMgr::S().adInfo(); }

}  // namespace

void MagicWandDialog::Show(bool isFailed, CloseCallback closeCallback) {
  // A price armed by an earlier offer whose wand never came must not be charged for this one.
  DataMgr::S().player().useCoinMagic = 0;
  // The lambda holds the arguments by reference, so it is valid only while Show runs. It has to
  // set m_isFailed before Start, which reads it.
  ShowDialog<MagicWandDialog>(UIDialogName::MagicWandDialog, [&](MagicWandDialog& dialog) {
    dialog.m_closeCallback = std::move(closeCallback);
    dialog.m_isFailed = isFailed;
  });
}

void MagicWandDialog::Start() {
  m_buttonVideo->onClick.Add(this, &MagicWandDialog::OnClickVideo);
  m_buttonCoin->onClick.Add(this, &MagicWandDialog::OnClickCoin);
  m_buttonUse->onClick.Add(this, &MagicWandDialog::OnClickUse);
  m_buttonClose->onClick.Add(this, &MagicWandDialog::OnClickClose);

  // Two separate free uses: one for a stuck deal, one for a voluntary use.
  const bool isFree = m_isFailed ? adInfo().firstOfMagicDead() : adInfo().firstOfMagicNormal();
  m_buttonUse->object().SetActive(isFree);
  if (isFree) {
    m_buttonVideo->object().SetActive(false);
    m_buttonCoin->object().SetActive(false);
  } else {
    const bool hasVideo = ADMgr::S().AskForAVideo(kVideo, false);
    m_buttonVideo->object().SetActive(hasVideo);
    m_buttonCoin->object().SetActive(!hasVideo);
  }
  m_coinNumText->SetText(std::to_string(kPirce));
  m_textTitle->SetText(Loc::Get(m_isFailed ? "No useful moves detected" : "Magic Wand"));
  m_goFail[0]->SetActive(!m_isFailed);
  m_goFail[1]->SetActive(m_isFailed);
  if (TaskGuide* guide = TaskGuide::S()) guide->CheckAndShowSingleTimeGuide("Magic", 0, false);
}

// The listener captures this dialog, so it must not outlive it.
void MagicWandDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(kVideo); }

void MagicWandDialog::ArmUse() {
  m_buttonCoin->object().SetActive(false);
  m_buttonClose->object().SetActive(false);
  m_buttonVideo->object().SetActive(false);
  m_buttonUse->object().SetActive(true);
}

void MagicWandDialog::OnClickVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // When no video can be shown, the coin button takes the place of the video button.
  if (!ADMgr::S().ShowVideoAD(kVideo, true)) {
    m_buttonVideo->object().SetActive(false);
    m_buttonCoin->object().SetActive(true);
    return;
  }
  ADMgr::S().AddRewardVideoListener(kVideo, this, [this](bool rewarded, AdType) {
    if (rewarded) ArmUse();
  });
}

// The coins are charged when the wand has done its work on the table.
void MagicWandDialog::OnClickCoin() {
  SFXMgr::S().Basic(BasicSound::Tap);
  Player& player = DataMgr::S().player();
  // With 99 coins the shop opens and nothing is armed; with 100 the price is noted and the wand is
  // ready.
  if (player.coins() < kPirce) return CoinShopDialog::Show();
  player.useCoinMagic = kPirce;
  ArmUse();
}

void MagicWandDialog::OnClickUse() {
  // A use in a stuck deal spends both free uses; a voluntary one leaves the free use for a stuck
  // deal.
  if (m_isFailed) adInfo().SetFirstOfMagicDead(false);
  adInfo().SetFirstOfMagicNormal(false);
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
  engine::RunOnce(m_closeCallback, true);
}

void MagicWandDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
  m_buttonCoin->SetInteractable(false);
  m_buttonVideo->SetInteractable(false);
  m_buttonClose->SetInteractable(false);
  engine::RunOnce(m_closeCallback, false);
}
