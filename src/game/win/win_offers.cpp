#include "game/win/win_offers.h"

#include "framework/defines/game_defines.h"
#include "platform/kv_jni.h"
#include "platform/records/s3_config.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace win_offers {

namespace {
constexpr int kGuidedWin = 2;
}

bool MayOfferRemoveAds() {
  const Ref<GameDefines> defines = GameDefines::S();
  return defines && defines->GetUIDialog(UIDialogName::IAPBundleDialog) &&
         KVJni::IsIAPSupported() && !KVJni::IsIAPNoAD() &&
         DataMgr::S().s3Config().GetRemoveAdsButtonIsActive();
}

void OpenRemoveAds() { ShowDialog(UIDialogName::IAPBundleDialog); }

bool IsGuidedMultipleDue() { return DataMgr::S().player().totalWinCount() == kGuidedWin; }

}  // namespace win_offers
