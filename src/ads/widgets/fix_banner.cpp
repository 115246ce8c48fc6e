/*
 * Makes room for the banner by adding its height to one layout value of the object, and takes it
 * back later. Fix picks the value and stores the height; Reset subtracts that same height once the
 * ads are bought off. m_fixedType and m_offset describe one change and must be set and cleared
 * together.
 */
#include "ads/widgets/fix_banner.h"

#include "framework/defines/iap_data.h"
#include "platform/bridge/kv_jni.h"
#include "store/iap/iap_mgr.h"

void FixBanner::Start() {
  const bool adsBoughtOff = KVJni::IsIAPSupported() && KVJni::IsIAPNoAD();
  if (!KVJni::IsLowEndDevice() && !adsBoughtOff) Fix();
}

void FixBanner::Fix() {
  // An earlier change is undone while its type is still known, so a second Fix doesn't add the
  // height twice.
  Reset();
  m_fixedType = ChooseFix();
  m_offset = KVJni::GetAdHeight();
  SetFixedValue(FixedValue() + m_offset);
  IAPMgr::S().eventPurchaseSuccessed.Add(this, &FixBanner::OnIapPurchaseSuccessed);
}

// Takes back only the banner's room: whatever moved or resized the object since keeps its say.
void FixBanner::Reset() {
  // If Fix turned 20 into 170 and something later made it 200, this leaves 50.
  SetFixedValue(FixedValue() - m_offset);
  m_offset = 0;
  m_fixedType = FixedType::None;
}

void FixBanner::OnIapPurchaseSuccessed(const IAPData& iapData) {
  if (!IsNoADBundle(iapData)) return;
  IAPMgr::S().eventPurchaseSuccessed.Remove(this, &FixBanner::OnIapPurchaseSuccessed);
  Reset();
}

FixBanner::FixedType FixBanner::ChooseFix() const {
  // An object stretched over its parent's full height gives way by a larger margin; one that isn't
  // moves up from a bottom banner, and stays put for a top one.
  const bool stretched = object().AnchorMin().y == 0 && object().AnchorMax().y == 1;
  if (bannerPosition == BannerPosition::Top)
    return stretched ? FixedType::OffsetMax : FixedType::None;
  return stretched ? FixedType::OffsetMin : FixedType::AnchoredPosition;
}

// Whichever it is, the value grows away from the banner.
float FixBanner::FixedValue() const {
  if (m_fixedType == FixedType::OffsetMin) return object().Margins().bottom;
  if (m_fixedType == FixedType::OffsetMax) return object().Margins().top;
  return object().AnchoredPosition().y;
}

void FixBanner::SetFixedValue(float value) {
  if (m_fixedType == FixedType::AnchoredPosition) {
    object().SetAnchoredPosition({object().AnchoredPosition().x, value});
  } else if (m_fixedType != FixedType::None) {
    Insets margins = object().Margins();
    (m_fixedType == FixedType::OffsetMin ? margins.bottom : margins.top) = value;
    object().SetMargins(margins);
  }
}
