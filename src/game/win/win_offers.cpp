#include "game/win/win_offers.h"

#include "features/guide/task_guide.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/s3_config.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"

namespace win_offers {

namespace {
constexpr char kGuide[] = "x5Video";
constexpr int kGuideLevel = 3;
}  // namespace

bool MayOfferRemoveAds() {
  return IAPMgr::S().isIapSupported() && !KVJni::IsIAPNoAD() &&
         DataMgr::S().s3Config().GetRemoveAdsButtonIsActive();
}

// The guide keeps the offer once, at the second win, and marks it done once that has passed.
bool IsGuidedMultipleDue() {
  TaskGuide* guide = TaskGuide::S();
  return guide && guide->IsSingleTimeGuideWorking(kGuide, kGuideLevel);
}

}  // namespace win_offers
