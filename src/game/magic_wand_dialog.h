#pragma once

#include <array>
#include <functional>

#include "engine/prelude.h"

// Offers the wand: free the first time, then for a video or for coins. The coins are taken when
// the wand's animation on the table has ended.
class MagicWandDialog : public Component {
 public:
  using CloseCallback = std::function<void(bool used)>;
  static constexpr int kPirce = 100;
  static constexpr int kVideoAdId = 35;

  // `isFailed`: offered because no move is left.
  static void Show(bool isFailed, CloseCallback closeCallback);

  Ref<Button> m_buttonVideo;
  Ref<Button> m_buttonCoin;
  Ref<Button> m_buttonUse;
  Ref<Button> m_buttonClose;
  Ref<Text> m_textTitle;
  Ref<Text> m_coinNumText;
  std::array<Ref<Object>, 2> m_goFail;  // Shown for a voluntary use, and for a stuck deal.

 private:
  void Start() override;
  void OnDestroy() override;

  void OnClickVideo();
  void OnClickCoin();
  void OnClickUse();
  void OnClickClose();
  void ArmUse();

  CloseCallback m_closeCallback;
  bool m_isFailed = false;
};

Object& BuildMagicWandDialog(Object& parent);
