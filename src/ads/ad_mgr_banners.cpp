// The ad manager's banners.

#include "ads/ad_mgr.h"
#include "platform/analytics/ny_sta_record.h"

namespace {

// Pauses beyond the limit are not counted, so after five of them four resumes bring the banner
// back.
constexpr int kMaxPauses = 4;

// Each answers whether it was the outermost of its kind.
bool EnterPause(int& count) { return count < kMaxPauses && ++count == 1; }
// A resume without a pause leaves the count at 0 and answers false.
bool LeavePause(int& count) { return count > 0 && --count == 0; }

void SetVisible(const KVBannerData& banner, bool visible) {
  NyStaRecord::ShowAD(visible, banner.top, banner.token,
                      static_cast<NyStaBannerTracker>(banner.tracker));
}

}  // namespace

void ADMgr::ShowBanner(AdId id) { SetVisible({.token = TokenOf(id)}, true); }

void ADMgr::HideBanner() { SetVisible({}, false); }

void ADMgr::PauseBanner() {
  if (!EnterPause(m_bannerPausingCount)) return;
  // Taken by the outermost pause only, before the banner is hidden. A nested pause would save it
  // as hidden, and it would never return.
  m_bannerData = *KVJni::banner;
  if (m_bannerData.visible) SetVisible(m_bannerData, false);
}

void ADMgr::ResumeBanner() {
  // The count must come down even when the banner was not visible, so LeavePause stands first.
  if (LeavePause(m_bannerPausingCount) && m_bannerData.visible) SetVisible(m_bannerData, true);
}

void ADMgr::HideBbanner() {
  ZVAd::HideBbanner(kBbannerPlacement, true);
  ZVAd::HideNativeAd(true);
  // Forgetting the kind keeps a later resume from showing what was hidden for good.
  m_currentBBannerType = AdType::None;
}

void ADMgr::PauseBbanner() {
  if (!EnterPause(m_bbannerPausingCount)) return;
  if (m_currentBBannerType == AdType::Native) ZVAd::HideNativeAd(false);
  if (m_currentBBannerType == AdType::BBanner) ZVAd::HideBbanner(kBbannerPlacement, false);
}

void ADMgr::ResumeBbanner() {
  if (!LeavePause(m_bbannerPausingCount)) return;
  if (m_currentBBannerType == AdType::Native) ZVAd::ShowNativeAd("", "");
  if (m_currentBBannerType == AdType::BBanner) ZVAd::ResumeBbanner(kBbannerPlacement, "");
}
