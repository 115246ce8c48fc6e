#pragma once

#include "ads/ad_types.h"
#include "engine/prelude.h"

// The offer of a shuffle: free the first time, then for a video or for coins. No screen of the
// game opens it.
class ShuffleDialog : public Component {
 public:
  static constexpr int kPirce = 100;

  static void Show(Action usedCallback);

  Ref<Button> m_buttonVideo;
  Ref<Button> m_buttonCoin;
  Ref<Button> m_buttonUse;
  Ref<Button> m_buttonClose;
  Ref<Text> m_coinNumText;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnClickVideo();
  void OnVideoResult(bool result, AdType adType);
  void OnClickCoin();
  void OnClickUse();
  void OnClickClose();
  void OfferUse();

  Action m_usedCallback;
};

Object& BuildShuffleDialog(Object& parent);
