#pragma once

#include <functional>

#include "engine/prelude.h"
#include "features/backup/task_backup.h"

// The choice between the copy in the device cloud and the progress on the device, offered at the
// start. Built once and shown again each time; game time stands still until a side is confirmed.
class DeviceRecoverSelectDialog : public Component {
 public:
  using CloseCallback = std::function<void(bool bCloud)>;
  using DataSummary = TaskBackup::DataSummary;

  static void Show(const DataSummary& cloudData, const DataSummary& localData,
                   CloseCallback closeCallback);

  // The gold that marks the better side.
  static constexpr Color kHighlight = Color::Bytes(255, 186, 39, 255);

  Ref<Text> m_textCloudCoins;
  Ref<Text> m_textCloudRank;
  Ref<Button> m_buttonCloudUse;
  Ref<Image> m_imageCloudMark;
  Ref<Text> m_textLocalCoins;
  Ref<Text> m_textLocalRank;
  Ref<Button> m_buttonLocalUse;
  Ref<Image> m_imageLocalMark;

  bool cloudIsBetter() const;

 private:
  void Start() override;
  // Every showing, since the control outlives the choice it last offered.
  void Prepare();
  void OnClickUse(bool bCloud);
  void OnConfirmed(bool bCloud);

  DataSummary m_cloudData;
  DataSummary m_localData;
  CloseCallback m_closeCallback;
};

// Asks once more before the chosen side replaces the other.
class DeviceRecoverConfirmDialog : public Component {
 public:
  using CloseCallback = std::function<void()>;

  // `isCloud` says which side the summary is, for the question above it.
  static void Show(const TaskBackup::DataSummary& data, CloseCallback closeCallback,
                   bool isCloud = false);

  Ref<Text> m_textCoins;
  Ref<Text> m_textRank;
  Ref<Text> m_textTitle;
  Ref<Image> m_imageSide;
  Ref<Button> m_buttonConfirm;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  void Fill(const TaskBackup::DataSummary& data, bool isCloud);

  CloseCallback m_closeCallback;
};

Object& BuildDeviceRecoverSelectDialog(Object& parent);
Object& BuildDeviceRecoverConfirmDialog(Object& parent);
