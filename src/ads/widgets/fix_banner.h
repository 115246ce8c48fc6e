#pragma once

#include "engine/prelude.h"

struct IAPData;

// Moves its object out of the banner's way, and back when the player buys the ads off.
class FixBanner : public Component {
 public:
  enum class BannerPosition { Top, Bottom };

  void Fix();
  void Reset();

  BannerPosition bannerPosition = BannerPosition::Bottom;

 private:
  enum class FixedType { None, OffsetMin, OffsetMax, AnchoredPosition };

  void Start() override;
  void OnIapPurchaseSuccessed(const IAPData& iapData);
  FixedType ChooseFix() const;
  float FixedValue() const;
  void SetFixedValue(float value);

  FixedType m_fixedType = FixedType::None;
  float m_offset = 0;  // What it added for the banner.
};
