#pragma once

#include <functional>

#include "engine/prelude.h"

// The coins for updating the app, credited as the dialog opens.
class UpdateBonusDialog : public Component {
 public:
  static void Show(int num, std::function<void()> closeCallback);

  Ref<Text> m_rewardValueText;
  Ref<Button> m_claimButton;

  int bonusNum = 0;

 private:
  void Start() override;
  void OnClickClaim();

  std::function<void()> closeCallback;
};

// Invites the player to update, with a bonus; no screen opens it.
class NewUpdateDialog : public Component {
 public:
  static void Show(int bonusNum, bool forceUpdate, std::function<void()> updateCallback,
                   std::function<void()> closeCallback);

  Ref<Image> m_bonusPreviewImage;
  Ref<Text> m_rewardValueText;
  Ref<Text> m_rewardDescriptionText;
  Ref<Button> m_updateButton;
  Ref<Button> m_closeButton;

 private:
  void Start() override;

  bool m_forceUpdate = false;
  int m_bonusNum = 0;
  std::function<void()> m_closeCallback;
  std::function<void()> m_updateCallback;
};

Object& BuildUpdateBonusDialog(Object& parent);
Object& BuildNewUpdateDialog(Object& parent);
