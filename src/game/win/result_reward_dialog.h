/*
 * Declares the chest dialog and the references its template fills before Start uses them. Show is
 * the way in, and the callback given to it runs after the dialog has closed.
 */
#pragma once

#include "ads/ad_types.h"
#include "engine/prelude.h"
#include "game/win/result_chest.h"

// A chest that counts the win's coins up to seven times; a video pays the difference.
class ResultRewardDialog : public Component {
 public:
  // The template's "Claim x7" label spells this number out and must change with it.
  static constexpr int kMultiples = 7;

  static void Show(Action closeCallback);

  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonWatch;
  Ref<Text> m_textHint;
  Ref<Object> m_goTitle;
  Ref<Text> m_textTitle;
  Ref<Button> m_buttonClaim;
  Ref<ResultChestComponent> m_resultChest;
  Ref<Button> m_buttonRemoveAds;
  Ref<Object> m_trCoinPos;

 private:
  void Start() override;
  void OnDestroy() override;

  void OnChestOpened();
  void OnClickWatch();
  void OnVideoResult(bool result, AdType adType);
  void OnClickClaim();
  void OnClickClose();
  void CloseAndCallBack();

  Action m_closeCallback;
  bool m_bWatchVideoSuccess = false;
};

Object& BuildResultRewardDialog(Object& parent);
