#include "game/menus/shuffle_dialog.h"

#include "ads/ad_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ad_info.h"
#include "profile/player.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

void ShuffleDialog::Show(Action usedCallback) {
  OpenDialog<ShuffleDialog>(UIDialogName::ShuffleDialog, [&](ShuffleDialog& dialog) {
    dialog.m_usedCallback = std::move(usedCallback);
  });
}

void ShuffleDialog::Start() {
  m_buttonVideo->onClick.Add(this, &ShuffleDialog::OnClickVideo);
  m_buttonCoin->onClick.Add(this, &ShuffleDialog::OnClickCoin);
  m_buttonUse->onClick.Add(this, &ShuffleDialog::OnClickUse);
  m_buttonClose->onClick.Add(this, &ShuffleDialog::OnClickClose);
  m_coinNumText->SetText(std::to_string(kPirce));

  const bool free = DataMgr::S().adInfo().firstOfShuffle();
  const bool video = !free && ADMgr::S().AskForAVideo(AdId::ShuffleVideo);
  m_buttonUse->object().SetActive(free);
  m_buttonVideo->object().SetActive(video);
  m_buttonCoin->object().SetActive(!free && !video);
}

void ShuffleDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(AdId::ShuffleVideo); }

void ShuffleDialog::OnClickVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (ADMgr::S().ShowVideoAD(AdId::ShuffleVideo, true)) {
    ADMgr::S().AddRewardVideoListener(AdId::ShuffleVideo, this, &ShuffleDialog::OnVideoResult);
  }
}

void ShuffleDialog::OnVideoResult(bool result, AdType) {
  if (result) OfferUse();
}

void ShuffleDialog::OnClickCoin() {
  Player& player = DataMgr::S().player();
  if (player.coins() < kPirce) return CoinShopDialog::Show();
  player.SetCoins(player.coins() - kPirce);
  UIMgr::S().AddCoins(-kPirce, {}, {}, true);
  OfferUse();
}

// Paid for: only Use is left.
void ShuffleDialog::OfferUse() {
  m_buttonCoin->object().SetActive(false);
  m_buttonClose->object().SetActive(false);
  m_buttonVideo->object().SetActive(false);
  m_buttonUse->object().SetActive(true);
}

void ShuffleDialog::OnClickUse() {
  DataMgr::S().adInfo().SetFirstOfShuffle(false);
  SFXMgr::S().Basic(BasicSound::Tap);
  Action callback = std::move(m_usedCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::ShuffleDialog);
  if (callback) callback();
}

void ShuffleDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::ShuffleDialog);
  for (const Ref<Button>& button : {m_buttonCoin, m_buttonVideo, m_buttonClose}) {
    button->SetInteractable(false);
  }
}
