#include "game/win/win_offers.h"

#include "platform/kv_jni.h"
#include "platform/records/s3_config.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"

namespace win_offers {

namespace {
constexpr int kGuidedWin = 2;
}

bool MayOfferRemoveAds() {
  return IAPMgr::S().isIapSupported() && !KVJni::IsIAPNoAD() &&
         DataMgr::S().s3Config().GetRemoveAdsButtonIsActive();
}

bool IsGuidedMultipleDue() { return DataMgr::S().player().totalWinCount() == kGuidedWin; }

}  // namespace win_offers
